<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1, major version %2</source>
        <translation>%1, Hauptversion %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Third-party software and licences</source>
        <translation>Software von Drittanbietern und Lizenzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Border</name>
    <message>
        <source>Variation</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>BurnEdge</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>ClippingButtons</name>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Show/hide clipped shadows</source>
        <translation>Beschnittene Tiefen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Show/hide clipped highlights</source>
        <translation>Beschnittene Lichter ein-/ausblenden</translation>
    </message>
</context>
<context>
    <name>CompareButtons</name>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
</context>
<context>
    <name>ControlPointColorBox</name>
    <message>
        <source>Choose the color of the selected control points</source>
        <translation>Farbe der ausgewählten Kontrollpunkte wählen</translation>
    </message>
    <message>
        <source>The control point&apos;s sliders cannot reach %1; the nearest color they give is %2.</source>
        <translation>Die Regler des Kontrollpunkts erreichen %1 nicht; die nächstliegende erreichbare Farbe ist %2.</translation>
    </message>
</context>
<context>
    <name>ControlPointSizeSlider</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>ControlPointsAllSwitches</name>
    <message>
        <source>All on</source>
        <translation>Alle an</translation>
    </message>
    <message>
        <source>All masks</source>
        <translation>Alle Masken</translation>
    </message>
</context>
<context>
    <name>ControlPointsPanel</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HostBottomPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
</context>
<context>
    <name>KavColorBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KavCorrectionController</name>
    <message>
        <source>Luminance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Luminanz-Selektivität</translation>
    </message>
    <message>
        <source>Color Selectivity</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Farbselektivität</translation>
    </message>
    <message>
        <source>Chrominance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Chrominanz-Selektivität</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Basic Adjustments</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Structure</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Shadow Adjustments</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Tiefenkorrektur</translation>
    </message>
    <message>
        <source>Warmth</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Highlights</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Selective tones</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Selektive Tonwerte</translation>
    </message>
    <message>
        <source>Midtones</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Shadows</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Black Point</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>Haze Reduction</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Dunstentfernung</translation>
    </message>
    <message>
        <source>Highlights Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Lichterschutz</translation>
    </message>
    <message>
        <source>Shadows Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Tiefenschutz</translation>
    </message>
    <message>
        <source>Fine Structure</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Feinstruktur</translation>
    </message>
    <message>
        <source>Selective Colorization</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Selektive Kolorierung</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Grain per Pixel</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Korn pro Pixel</translation>
    </message>
    <message>
        <source>Softness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Violet</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Transition</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Variation</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Shadows Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Stärke Tiefen</translation>
    </message>
    <message>
        <source>Highlights Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Stärke Lichter</translation>
    </message>
    <message>
        <source>Shadows Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Farbton Tiefen</translation>
    </message>
    <message>
        <source>Highlights Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Farbton Lichter</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Form</translation>
    </message>
    <message>
        <source>Brightness Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Helligkeitskorrekturen</translation>
    </message>
    <message>
        <source>Dynamic Brightness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>Contrast Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Kontrastkorrekturen</translation>
    </message>
    <message>
        <source>Amplify Whites</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Weiß verstärken</translation>
    </message>
    <message>
        <source>Amplify Blacks</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Schwarz verstärken</translation>
    </message>
    <message>
        <source>Soft Contrast</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Structure Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Strukturkorrekturen</translation>
    </message>
    <message>
        <source>Tonality Protection</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Tonwertschutz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>KavCorrectionPresetsModel</name>
    <message>
        <source>Neutral</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Neutral&quot;</extracomment>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Red&quot;</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Orange&quot;</extracomment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Yellow&quot;</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Green&quot;</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Blue&quot;</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>SoftPortrait</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Soft Portrait&quot;</extracomment>
        <translation>Weiches Porträt</translation>
    </message>
    <message>
        <source>Soft Portrait</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Weiches Porträt</translation>
    </message>
    <message>
        <source>HighContrast</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;High Contrast&quot;</extracomment>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>ClassicPress</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Classic Press&quot;</extracomment>
        <translation>Klassisches Pressefoto</translation>
    </message>
    <message>
        <source>Classic Press</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Klassisches Pressefoto</translation>
    </message>
    <message>
        <source>Infrared</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Infrared&quot;</extracomment>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Orthochromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Orthochromatic&quot;</extracomment>
        <translation>Orthochromatisch</translation>
    </message>
    <message>
        <source>Panchromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Panchromatic&quot;</extracomment>
        <translation>Panchromatisch</translation>
    </message>
    <message>
        <source>FineArt</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Fine Art&quot;</extracomment>
        <translation>Fine Art</translation>
    </message>
    <message>
        <source>Fine Art</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Fine Art</translation>
    </message>
    <message>
        <source>GrainyStreet</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Grainy Street&quot;</extracomment>
        <translation>Körnige Straße</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Körnige Straße</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;None&quot;</extracomment>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Top&quot;</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Bottom&quot;</extracomment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>AllSoft</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All soft&quot;</extracomment>
        <translation>Alle weich</translation>
    </message>
    <message>
        <source>All soft</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>Alle weich</translation>
    </message>
    <message>
        <source>AllStrong</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All strong&quot;</extracomment>
        <translation>Alle stark</translation>
    </message>
    <message>
        <source>All strong</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>Alle stark</translation>
    </message>
    <message>
        <source>Sepia</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Sepia&quot;</extracomment>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Selenium</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Selenium&quot;</extracomment>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Cyanotype</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Cyanotype&quot;</extracomment>
        <translation>Cyanotypie</translation>
    </message>
    <message>
        <source>SplitWarmCool</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Split warm/cool&quot;</extracomment>
        <translation>Teiltonung warm/kalt</translation>
    </message>
    <message>
        <source>Split warm/cool</source>
        <extracomment>Heading in the drop-down list toningPresets</extracomment>
        <translation>Teiltonung warm/kalt</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Gold&quot;</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Subtle</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Subtle&quot;</extracomment>
        <translation>Dezent</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Strong&quot;</extracomment>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Lens</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Lens&quot;</extracomment>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Light&quot;</extracomment>
        <translation>Hell</translation>
    </message>
</context>
<context>
    <name>KavCorrectionStringModel</name>
    <message>
        <source>Original</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic 400</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Klassisch 400</translation>
    </message>
    <message>
        <source>Classic 800</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Klassisch 800</translation>
    </message>
    <message>
        <source>Fine 100</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Fein 100</translation>
    </message>
    <message>
        <source>Fine 50</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Fein 50</translation>
    </message>
    <message>
        <source>Push 1600</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Push 1600</translation>
    </message>
    <message>
        <source>Push 3200</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Push 3200</translation>
    </message>
</context>
<context>
    <name>KavImageSelectionWidget</name>
    <message>
        <source>%1 of %2 images</source>
        <translation>%1 von %2 Bildern</translation>
    </message>
</context>
<context>
    <name>KavLevelAndCurves</name>
    <message>
        <source>Show all channels</source>
        <translation>Alle Kanäle anzeigen</translation>
    </message>
    <message>
        <source>Show red channel</source>
        <translation>Rotkanal anzeigen</translation>
    </message>
    <message>
        <source>Show green channel</source>
        <translation>Grünkanal anzeigen</translation>
    </message>
    <message>
        <source>Show blue channel</source>
        <translation>Blaukanal anzeigen</translation>
    </message>
</context>
<context>
    <name>KavMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Apply Last Edit</source>
        <translation>Letzte Bearbeitung anwenden</translation>
    </message>
    <message>
        <source>Copy Control Points</source>
        <translation>Kontrollpunkte kopieren</translation>
    </message>
    <message>
        <source>Group Control Points</source>
        <translation>Kontrollpunkte gruppieren</translation>
    </message>
    <message>
        <source>Ungroup Control Points</source>
        <translation>Gruppierung der Kontrollpunkte aufheben</translation>
    </message>
    <message>
        <source>Select All Control Points</source>
        <translation>Alle Kontrollpunkte auswählen</translation>
    </message>
    <message>
        <source>Delete Control Points</source>
        <translation>Kontrollpunkte löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Vorschaumodus</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Split, Vertical Divider</source>
        <translation>Geteilt, senkrechte Trennlinie</translation>
    </message>
    <message>
        <source>Split, Horizontal Divider</source>
        <translation>Geteilt, waagerechte Trennlinie</translation>
    </message>
    <message>
        <source>Side by Side, Vertical Divider</source>
        <translation>Nebeneinander, senkrechte Trennlinie</translation>
    </message>
    <message>
        <source>Side by Side, Horizontal Divider</source>
        <translation>Nebeneinander, waagerechte Trennlinie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit Image</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>Fill Image</source>
        <translation>Fenster ausfüllen</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>Nächster Hintergrund</translation>
    </message>
    <message>
        <source>Show or Hide Panels</source>
        <translation>Bedienfelder ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show or Hide Left Panel</source>
        <translation>Linkes Bedienfeld ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show or Hide Right Panel</source>
        <translation>Rechtes Bedienfeld ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>Qel Academy</source>
        <translation>Qel Academy</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>KavMidtoneSlider</name>
    <message>
        <source>Adjust the shadows</source>
        <translation>Tiefen anpassen</translation>
    </message>
    <message>
        <source>Adjust the highlights</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>Adjust the mid-tones</source>
        <translation>Mitteltöne anpassen</translation>
    </message>
</context>
<context>
    <name>KavNonDestructiveSwitch</name>
    <message>
        <source>Non-destructive</source>
        <translation>Nicht-destruktiv</translation>
    </message>
</context>
<context>
    <name>KavPopupWindow</name>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>LACHistoryCommand</name>
    <message>
        <source>Add curve point:</source>
        <translation>Kurvenpunkt hinzufügen:</translation>
    </message>
    <message>
        <source>Move curve point:</source>
        <translation>Kurvenpunkt verschieben:</translation>
    </message>
    <message>
        <source>Delete curve point:</source>
        <translation>Kurvenpunkt löschen:</translation>
    </message>
    <message>
        <source>Adjust curve highlights and shadows:</source>
        <translation>Lichter und Tiefen der Kurve anpassen:</translation>
    </message>
    <message>
        <source>Reset all curves</source>
        <translation>Alle Kurven zurücksetzen</translation>
    </message>
    <message>
        <source>Reset curve:</source>
        <translation>Kurve zurücksetzen:</translation>
    </message>
    <message>
        <source> channel</source>
        <translation>-Kanal</translation>
    </message>
</context>
<context>
    <name>LeftPanelFrame</name>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>LevelsAndCurves</name>
    <message>
        <source>Reset Active Channel</source>
        <translation>Aktiven Kanal zurücksetzen</translation>
    </message>
</context>
<context>
    <name>OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</source>
        <translation>JPEG- und TIFF-Bilder (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>TIFF-Bilder (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>OutputOptions</name>
    <message>
        <source>TIFF compression</source>
        <translation>TIFF-Komprimierung</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <source>TIFF layout</source>
        <translation>TIFF-Layout</translation>
    </message>
</context>
<context>
    <name>PresetNameField</name>
    <message>
        <source>This name is already taken. Please choose a different name.</source>
        <translation>Dieser Name ist bereits vergeben. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>PresetTile</name>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Update with the current settings</source>
        <translation>Mit den aktuellen Einstellungen aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PresetsPanel</name>
    <message>
        <source>Presets (%1)</source>
        <translation>Vorgaben (%1)</translation>
    </message>
    <message>
        <source>My Presets (%1)</source>
        <translation>Eigene Vorgaben (%1)</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>Importiert (%1)</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Nur Favoriten anzeigen</translation>
    </message>
    <message>
        <source>Show recently used only</source>
        <translation>Nur zuletzt verwendete anzeigen</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Vorgabe importieren</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>Presets (*.json *.kp)</source>
        <translation>Vorgaben (*.json *.kp)</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Vorgaben exportieren</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>Processing image</source>
        <translation>Bild wird verarbeitet</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>Bild wird gespeichert</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Plugin has identified that the active layer is a Smart Object and will now operate as a Smart Filter. The Brush will be deactivated, and the effect will be applied to the current layer.</source>
        <translation>Das Plug-in hat erkannt, dass die aktive Ebene ein Smartobjekt ist, und arbeitet nun als Smartfilter. Der Pinsel wird deaktiviert und der Effekt auf die aktuelle Ebene angewendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>QtCheckForUpdate</name>
    <message>
        <source>Updating Kav Collection</source>
        <translation>Kav Collection aktualisieren</translation>
    </message>
    <message>
        <source>A new version of Kav Collection is available!</source>
        <translation>Eine neue Version von Kav Collection ist verfügbar!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is now available - you have %2. Would you like to download it now?</source>
        <translation>Kav Collection %1 ist jetzt verfügbar – Sie haben %2. Möchten Sie die neue Version jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is currently the newest version available.</source>
        <translation>Kav Collection %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not connect to the update server. Please try again later or check your internet connection.</source>
        <translation>Keine Verbindung zum Update-Server. Bitte versuchen Sie es später erneut oder prüfen Sie die Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Global Adjustments</source>
        <translation>Globale Korrekturen</translation>
    </message>
    <message>
        <source>Levels and Curves</source>
        <translation>Tonwerte und Kurven</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Kontrollpunkte</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Film Types</source>
        <translation>Filmtypen</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Finishing Adjustments</source>
        <translation>Feinschliff</translation>
    </message>
    <message>
        <source>Toning</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Burn Edges</source>
        <translation>Ränder nachbelichten</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Film Grain</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>Dunst</translation>
    </message>
</context>
<context>
    <name>RightPanelFrame</name>
    <message>
        <source>Last Edit</source>
        <translation>Letzte Bearbeitung</translation>
    </message>
</context>
<context>
    <name>RightPanelSection</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SaveFileWindow</name>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF-Bild (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.</source>
        <translation>%1 kann nicht gespeichert werden: Nur JPEG- (.jpg, .jpeg) und TIFF-Bilder (.tif, .tiff) sind möglich. Ändern Sie die Dateiendung oder entfernen Sie sie, um im gewählten Dateityp zu speichern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>There is no folder %1. Type the path of a folder that exists, or a file name to save to.</source>
        <translation>Es gibt keinen Ordner %1. Geben Sie den Pfad eines vorhandenen Ordners oder einen Dateinamen zum Speichern ein.</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF-Bild (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started next.</source>
        <translation>Eine neue Sprache wird beim nächsten Programmstart wirksam.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Vorschaumodus</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Grafikkarte verwenden</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UICorrectionParameterModel</name>
    <message>
        <source>Off</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Type 1</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 4</translation>
    </message>
    <message>
        <source>Type 5</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 5</translation>
    </message>
    <message>
        <source>Type 6</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 6</translation>
    </message>
    <message>
        <source>Type 7</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 7</translation>
    </message>
    <message>
        <source>Type 8</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 8</translation>
    </message>
    <message>
        <source>Type 9</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 9</translation>
    </message>
    <message>
        <source>Type 10</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 10</translation>
    </message>
    <message>
        <source>Type 11</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 11</translation>
    </message>
    <message>
        <source>Type 12</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 12</translation>
    </message>
    <message>
        <source>Type 13</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 13</translation>
    </message>
    <message>
        <source>Type 14</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Typ 14</translation>
    </message>
</context>
<context>
    <name>VignetteCenter</name>
    <message>
        <source>Place Centre</source>
        <translation>Mitte setzen</translation>
    </message>
    <message>
        <source>Click on the image to place the centre of the vignette</source>
        <translation>Klicken Sie ins Bild, um die Mitte der Vignette zu setzen</translation>
    </message>
</context>
<context>
    <name>WhiteBalance</name>
    <message>
        <source>Pick Neutral Color</source>
        <translation>Neutralfarbe aufnehmen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Dropper Radius</source>
        <translation>Pipettenradius</translation>
    </message>
</context>
<context>
    <name>ZoomButtons</name>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Maßstab</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>ui::common::HostApplicationControl</name>
    <message>
        <source>The host did not take the brush mode (%1).</source>
        <translation>Das Host-Programm hat den Pinselmodus nicht übernommen (%1).</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>The parameters cannot be handed to the host.</source>
        <translation>Die Parameter können nicht an das Host-Programm übergeben werden.</translation>
    </message>
    <message>
        <source>The host did not take the parameters (%1).</source>
        <translation>Das Host-Programm hat die Parameter nicht übernommen (%1).</translation>
    </message>
    <message>
        <source>The host did not answer (%1).</source>
        <translation>Das Host-Programm antwortet nicht (%1).</translation>
    </message>
    <message>
        <source>The result could not be rendered.</source>
        <translation>Das Ergebnis konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>Bild wird verarbeitet</translation>
    </message>
    <message>
        <source>The result could not be written to %1.</source>
        <translation>Das Ergebnis konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The result cannot be handed back to %1. Save the image from the program instead.</source>
        <translation>Das Ergebnis kann nicht an %1 zurückgegeben werden. Speichern Sie das Bild stattdessen aus dem Programm heraus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The result was not handed to the host.</source>
        <translation>Das Ergebnis wurde nicht an das Host-Programm übergeben.</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>You’re modifying</source>
        <translation>Sie bearbeiten</translation>
    </message>
    <message>
        <source>from</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>all</source>
        <translation>(alle)</translation>
    </message>
</context>
<context>
    <name>ui::common::UICommon</name>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>Luminanz</translation>
    </message>
</context>
<context>
    <name>ui::controlPoint::ControlPointsController</name>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>Kontrollpunkt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you really want to delete all selected control points?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Kontrollpunkte löschen?</translation>
    </message>
    <message>
        <source>Delete now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::history::HistoryModel</name>
    <message>
        <source>SELECTIVE ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>SELEKTIVE KORREKTUREN</translation>
    </message>
    <message>
        <source>Control point diameter</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Durchmesser des Kontrollpunkts</translation>
    </message>
    <message>
        <source>Control point parameters</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Parameter des Kontrollpunkts</translation>
    </message>
    <message>
        <source>Move control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt verschieben</translation>
    </message>
    <message>
        <source>Control point color</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Farbe des Kontrollpunkts</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Add Control Point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Delete Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt(e) löschen</translation>
    </message>
    <message>
        <source>Duplicate Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt(e) duplizieren</translation>
    </message>
    <message>
        <source>Activate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt aktivieren</translation>
    </message>
    <message>
        <source>Activate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Alle Kontrollpunkte aktivieren</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Rename control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt umbenennen</translation>
    </message>
    <message>
        <source>GLOBAL ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>GLOBALE KORREKTUREN</translation>
    </message>
    <message>
        <source>INITIAL STATE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>AUSGANGSZUSTAND</translation>
    </message>
    <message>
        <source>000 Neutral</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>000 Neutral</translation>
    </message>
    <message>
        <source>Last Edit Applied</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>Letzte Bearbeitung angewendet</translation>
    </message>
    <message>
        <source>PRESET</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>VORGABE</translation>
    </message>
    <message>
        <source>Preset name</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Vorgabename</translation>
    </message>
    <message>
        <source>Parameter preset</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Parametervorgabe</translation>
    </message>
    <message>
        <source>Restored state</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Wiederhergestellter Zustand</translation>
    </message>
    <message>
        <source>Original Image</source>
        <extracomment>History entry (original_image_category)</extracomment>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>COLOR FILTER</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FARBFILTER</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>FILM TYPES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FILMTYPEN</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Film Sensitivity</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>Filmempfindlichkeit</translation>
    </message>
    <message>
        <source>FINISHING ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FEINSCHLIFF</translation>
    </message>
    <message>
        <source>Vignette Preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vignettenvorgabe</translation>
    </message>
    <message>
        <source>Vignette</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Set Vignette center</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vignettenmitte setzen</translation>
    </message>
    <message>
        <source>Toning preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Tonungsvorgabe</translation>
    </message>
    <message>
        <source>Border Type</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Rahmentyp</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>FILM GRAIN</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FILMKORN</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>History entry (FILM GRAIN)</extracomment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>MORVANE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>MORVANE</translation>
    </message>
    <message>
        <source>WHITE BALANCE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>WEISSABGLEICH</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Deactivate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt deaktivieren</translation>
    </message>
    <message>
        <source>Deactivate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Alle Kontrollpunkte deaktivieren</translation>
    </message>
    <message>
        <source>LEVELS AND CURVES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>TONWERTE UND KURVEN</translation>
    </message>
    <message>
        <source>Pick neutral color</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Neutralfarbe aufnehmen</translation>
    </message>
    <message>
        <source>On/Off switch</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Ein/Aus-Schalter</translation>
    </message>
    <message>
        <source>Dropper radius</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Pipettenradius</translation>
    </message>
    <message>
        <source>Copy control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrollpunkt kopieren</translation>
    </message>
</context>
<context>
    <name>ui::image::ExifController</name>
    <message>
        <source>%1 MP</source>
        <translation>%1 MP</translation>
    </message>
    <message>
        <source>ISO: %1</source>
        <translation>ISO: %1</translation>
    </message>
    <message>
        <source>Camera Manufacturer: %1</source>
        <translation>Kamerahersteller: %1</translation>
    </message>
    <message>
        <source>Camera Model: %1</source>
        <translation>Kameramodell: %1</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageContainerUIController</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to open image</source>
        <translation>Bild kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>The image %1 could not be prepared for editing. Please try opening another image.</source>
        <translation>Das Bild %1 konnte nicht für die Bearbeitung vorbereitet werden. Bitte öffnen Sie ein anderes Bild.</translation>
    </message>
    <message>
        <source>Good to know before working with the TIFF file</source>
        <translation>Gut zu wissen, bevor Sie mit der TIFF-Datei arbeiten</translation>
    </message>
    <message>
        <source>Good to know before working with the JPEG file</source>
        <translation>Gut zu wissen, bevor Sie mit der JPEG-Datei arbeiten</translation>
    </message>
    <message>
        <source>Since you&apos;ve imported images in TIFF format, you have the ability to resume editing later. Enable this option by clicking the checkbox next to the image information.</source>
        <translation>Da Sie Bilder im TIFF-Format importiert haben, können Sie die Bearbeitung später fortsetzen. Aktivieren Sie diese Option mit dem Kontrollkästchen neben den Bildinformationen.</translation>
    </message>
    <message>
        <source>You&apos;ve imported at least one JPEG file. If you work with a TIFF file instead, you will have the ability to resume editing later.</source>
        <translation>Sie haben mindestens eine JPEG-Datei importiert. Wenn Sie stattdessen mit einer TIFF-Datei arbeiten, können Sie die Bearbeitung später fortsetzen.</translation>
    </message>
    <message>
        <source>/en/redirect/kav4/help/non-destructive</source>
        <translation>/en/redirect/kav4/help/non-destructive</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>JPEG or TIFF</source>
        <translation>JPEG oder TIFF</translation>
    </message>
    <message>
        <source>Kav Collection does not support the format or size of these images</source>
        <translation>Format oder Größe der Bilder wird von Kav Collection nicht unterstützt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>Bild wird verarbeitet</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>Bild wird gespeichert</translation>
    </message>
    <message>
        <source>Unable to save images</source>
        <translation>Bilder können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Saving %1 of %2</source>
        <translation>%1 von %2 wird gespeichert</translation>
    </message>
    <message>
        <source>Saving %* of %*</source>
        <translation>%* von %* wird gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or TIFF file</source>
        <translation>%1 ist keine JPEG- oder TIFF-Datei</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 pixels</source>
        <translation>%1 hat %2 × %3 Pixel; das kleinste Bild, das dieses Programm bearbeitet, hat %4 × %4 Pixel</translation>
    </message>
    <message>
        <source>%1 is a TIFF of one sample per pixel (greyscale or palette colours), which this program does not edit</source>
        <translation>%1 ist ein TIFF mit einem Sample pro Pixel (Graustufen oder Palettenfarben), das dieses Programm nicht bearbeitet</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1 konnte nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an alpha channel, which the result, RGB only, would not keep</source>
        <translation>%1 wurde nicht ersetzt: Die Datei enthält einen Alphakanal, den das Ergebnis, nur RGB, nicht behalten würde</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an extra channel, which the result, RGB only, would not keep</source>
        <translation>%1 wurde nicht ersetzt: Die Datei enthält einen zusätzlichen Kanal, den das Ergebnis, nur RGB, nicht behalten würde</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds %2 pages, and the result would keep only the first</source>
        <translation>%1 wurde nicht ersetzt: Die Datei enthält %2 Seiten, und das Ergebnis würde nur die erste behalten</translation>
    </message>
    <message>
        <source>%1 could not be read again to be saved: %2</source>
        <translation>%1 konnte zum Speichern nicht erneut gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: its full-size result could not be rendered</source>
        <translation>%1 konnte nicht gespeichert werden: Das Ergebnis in voller Größe konnte nicht berechnet werden</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageOptions</name>
    <message>
        <source>No Compression</source>
        <translation>Keine Komprimierung</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Streifen</translation>
    </message>
</context>
<context>
    <name>ui::image::ImagePreviewZoneController</name>
    <message>
        <source>Single image preview</source>
        <translation>Einzelbildvorschau</translation>
    </message>
    <message>
        <source>Split preview</source>
        <translation>Geteilte Vorschau</translation>
    </message>
    <message>
        <source>Side-by-side preview</source>
        <translation>Vorschau nebeneinander</translation>
    </message>
</context>
<context>
    <name>ui::image::SaveAsGuard</name>
    <message>
        <source>%1 already exists and is also open in this window, as image %2 of %3. If you replace it, it will show the new picture there and its edits will be discarded. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden und in diesem Fenster auch als Bild %2 von %3 geöffnet. Wenn Sie die Datei ersetzen, wird dort das neue Bild angezeigt, und die Bearbeitungen daran werden verworfen. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ui::image::UnsavedEditsGuard</name>
    <message>
        <source>The edits of %1 are not saved yet. Do you want to save them?</source>
        <translation>Die Bearbeitungen von %1 sind noch nicht gespeichert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>The edits of these images are not saved yet: %1. Do you want to save all open images?</source>
        <translation>Die Bearbeitungen dieser Bilder sind noch nicht gespeichert: %1. Möchten Sie alle geöffneten Bilder speichern?</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>Nicht gespeicherte Bearbeitungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ui::image::ZoomUIController</name>
    <message>
        <source>Fit image</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>Fill image</source>
        <translation>Fenster ausfüllen</translation>
    </message>
    <message>
        <source>1:8</source>
        <translation>1:8</translation>
    </message>
    <message>
        <source>1:4</source>
        <translation>1:4</translation>
    </message>
    <message>
        <source>1:3</source>
        <translation>1:3</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>3:1</source>
        <translation>3:1</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsController</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Adding a preset will replace all parameters currently applied to your image. Would you like to continue?</source>
        <translation>Beim Anwenden einer Vorgabe werden alle derzeit auf Ihr Bild angewendeten Parameter ersetzt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; can not be used as names.</source>
        <translation>„.“ und „..“ können nicht als Namen verwendet werden.</translation>
    </message>
    <message>
        <source>The name is not valid text.</source>
        <translation>Der Name ist kein gültiger Text.</translation>
    </message>
    <message>
        <source>Custom Preset</source>
        <translation>Eigene Vorgabe</translation>
    </message>
    <message>
        <source>Enter name for new preset</source>
        <translation>Namen für die neue Vorgabe eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save with Control Points</source>
        <translation>Mit Kontrollpunkten speichern</translation>
    </message>
    <message>
        <source>Are you sure you want to replace this preset?</source>
        <translation>Möchten Sie diese Vorgabe wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Update with Control Points</source>
        <translation>Mit Kontrollpunkten aktualisieren</translation>
    </message>
    <message>
        <source>The preset %1 could not be written to %2.</source>
        <translation>Die Vorgabe %1 konnte nicht in %2 geschrieben werden.</translation>
    </message>
    <message>
        <source>A preset named %1 already exists.</source>
        <translation>Eine Vorgabe namens %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The preset %1 could not be saved in %2.</source>
        <translation>Die Vorgabe %1 konnte nicht in %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Vorgabe umbenennen</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2. The preset keeps its name.</source>
        <translation>In %2 ist bereits eine Datei namens %1 vorhanden. Die Vorgabe behält ihren Namen.</translation>
    </message>
    <message>
        <source>The preset %1 could not be renamed.</source>
        <translation>Die Vorgabe %1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Möchten Sie diese Vorgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Vorgabe löschen</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>Die Datei %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>not a preset file (%1)</source>
        <translation>keine Vorgabedatei (%1)</translation>
    </message>
    <message>
        <source>the preset has no name</source>
        <translation>die Vorgabe hat keinen Namen</translation>
    </message>
    <message>
        <source>the preset holds no settings</source>
        <translation>die Vorgabe enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>the preset was made for another filter than %1</source>
        <translation>die Vorgabe wurde für einen anderen Filter als %1 erstellt</translation>
    </message>
    <message>
        <source>the preset could not be stored</source>
        <translation>die Vorgabe konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Diese Dateien wurden nicht importiert:</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Vorgaben exportieren</translation>
    </message>
    <message>
        <source>%1 already exists in %2. The preset was not exported.</source>
        <translation>%1 ist in %2 bereits vorhanden. Die Vorgabe wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>The preset %1 could not be exported to %2.</source>
        <translation>Die Vorgabe %1 konnte nicht nach %2 exportiert werden.</translation>
    </message>
    <message>
        <source>%1 could not be exported to %2.</source>
        <translation>%1 konnte nicht nach %2 exportiert werden.</translation>
    </message>
    <message>
        <source>The folder %1 already holds these files:</source>
        <translation>Der Ordner %1 enthält bereits diese Dateien:</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Clean Cool</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Klar und kühl</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Modern</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Tiefblauer Himmel</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Faded Summer</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Verblasster Sommer</translation>
    </message>
    <message>
        <source>Vintage</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Golden Years</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Goldene Jahre</translation>
    </message>
    <message>
        <source>25th Anniversary</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>25. Jubiläum</translation>
    </message>
    <message>
        <source>Jubilee Color</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Jubiläumsfarbe</translation>
    </message>
    <message>
        <source>Pastel Mood</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Pastellstimmung</translation>
    </message>
    <message>
        <source>En Vogue</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>En vogue</translation>
    </message>
    <message>
        <source>Old Postcard</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Alte Postkarte</translation>
    </message>
    <message>
        <source>Teal Evening</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Petrolfarbener Abend</translation>
    </message>
    <message>
        <source>Vivid Punch</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Kräftig und lebendig</translation>
    </message>
    <message>
        <source>Warm Portrait</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Warmes Porträt</translation>
    </message>
    <message>
        <source>Anniversary Glow</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Jubiläumsglanz</translation>
    </message>
    <message>
        <source>Concrete</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Crisp Lines</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Klare Linien</translation>
    </message>
    <message>
        <source>Darkroom Print</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Dunkelkammerabzug</translation>
    </message>
    <message>
        <source>Faded Album</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Verblasstes Album</translation>
    </message>
    <message>
        <source>Gallery Matte</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Galerie matt</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Körnige Straße</translation>
    </message>
    <message>
        <source>Harbor - Dusk</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Hafen – Abenddämmerung</translation>
    </message>
    <message>
        <source>Runway Noir</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Laufsteg Noir</translation>
    </message>
    <message>
        <source>Sepia Letters</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Sepia-Briefe</translation>
    </message>
    <message>
        <source>Silver Jubilee</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Silberjubiläum</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>Letzte Einstellung verwenden</translation>
    </message>
</context>
<context>
    <name>ui::window::PopupController</name>
    <message>
        <source>Unable to open the link</source>
        <translation>Link kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Copy its address and open it in a web browser:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Kein Programm auf diesem Computer konnte den Link öffnen. Kopieren Sie die Adresse und öffnen Sie sie in einem Webbrowser:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
