<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>%1, major version %2</source>
        <translation>%1, ana sürüm %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Third-party software and licences</source>
        <translation>Üçüncü taraf yazılımlar ve lisanslar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Border</name>
    <message>
        <source>Variation</source>
        <translation>Varyasyon</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
</context>
<context>
    <name>BurnEdge</name>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>ClippingButtons</name>
    <message>
        <source>Shadows</source>
        <translation>Gölgeler</translation>
    </message>
    <message>
        <source>Show/hide clipped shadows</source>
        <translation>Kırpılan gölgeleri göster/gizle</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Vurgular</translation>
    </message>
    <message>
        <source>Show/hide clipped highlights</source>
        <translation>Kırpılan vurguları göster/gizle</translation>
    </message>
</context>
<context>
    <name>CompareButtons</name>
    <message>
        <source>Before</source>
        <translation>Önce</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Bölünmüş</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Yan yana</translation>
    </message>
</context>
<context>
    <name>ControlPointColorBox</name>
    <message>
        <source>Choose the color of the selected control points</source>
        <translation>Seçili kontrol noktalarının rengini seçin</translation>
    </message>
    <message>
        <source>The control point&apos;s sliders cannot reach %1; the nearest color they give is %2.</source>
        <translation>Kontrol noktasının kaydırıcıları %1 rengine ulaşamaz; verebilecekleri en yakın renk %2.</translation>
    </message>
</context>
<context>
    <name>ControlPointSizeSlider</name>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>ControlPointsAllSwitches</name>
    <message>
        <source>All on</source>
        <translation>Tümü açık</translation>
    </message>
    <message>
        <source>All masks</source>
        <translation>Tüm maskeler</translation>
    </message>
</context>
<context>
    <name>ControlPointsPanel</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Damlalık</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>HostBottomPanel</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Fırça</translation>
    </message>
</context>
<context>
    <name>KavColorBox</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>KavCorrectionController</name>
    <message>
        <source>Luminance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Parlaklık seçiciliği</translation>
    </message>
    <message>
        <source>Color Selectivity</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Renk seçiciliği</translation>
    </message>
    <message>
        <source>Chrominance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Renklilik seçiciliği</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Basic Adjustments</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Temel ayarlamalar</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Structure</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Yapı</translation>
    </message>
    <message>
        <source>Shadow Adjustments</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Gölge ayarı</translation>
    </message>
    <message>
        <source>Warmth</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Sıcak ton</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Renk tonu</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Highlights</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Vurgular</translation>
    </message>
    <message>
        <source>Selective tones</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>Seçici tonlar</translation>
    </message>
    <message>
        <source>Midtones</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Orta tonlar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Gölgeler</translation>
    </message>
    <message>
        <source>Black Point</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>Siyah nokta</translation>
    </message>
    <message>
        <source>Haze Reduction</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Pus giderme</translation>
    </message>
    <message>
        <source>Highlights Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Vurgu koruması</translation>
    </message>
    <message>
        <source>Shadows Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Gölge koruması</translation>
    </message>
    <message>
        <source>Fine Structure</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>İnce yapı</translation>
    </message>
    <message>
        <source>Selective Colorization</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Seçici renklendirme</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Şiddet</translation>
    </message>
    <message>
        <source>Grain per Pixel</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Piksel başına gren</translation>
    </message>
    <message>
        <source>Softness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Yumuşaklık</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Violet</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Yayılma</translation>
    </message>
    <message>
        <source>Transition</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Geçiş</translation>
    </message>
    <message>
        <source>Variation</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Varyasyon</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Shadows Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Gölge şiddeti</translation>
    </message>
    <message>
        <source>Highlights Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Vurgu şiddeti</translation>
    </message>
    <message>
        <source>Shadows Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Gölge renk tonu</translation>
    </message>
    <message>
        <source>Highlights Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Vurgu renk tonu</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Denge</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>Brightness Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Parlaklık ayarlamaları</translation>
    </message>
    <message>
        <source>Dynamic Brightness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Dinamik parlaklık</translation>
    </message>
    <message>
        <source>Contrast Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Kontrast ayarlamaları</translation>
    </message>
    <message>
        <source>Amplify Whites</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Beyazları güçlendir</translation>
    </message>
    <message>
        <source>Amplify Blacks</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Siyahları güçlendir</translation>
    </message>
    <message>
        <source>Soft Contrast</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Yumuşak kontrast</translation>
    </message>
    <message>
        <source>Structure Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Yapı ayarlamaları</translation>
    </message>
    <message>
        <source>Tonality Protection</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>Ton koruması</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>Yoğunluk</translation>
    </message>
</context>
<context>
    <name>KavCorrectionPresetsModel</name>
    <message>
        <source>Neutral</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Neutral&quot;</extracomment>
        <translation>Nötr</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Red&quot;</extracomment>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Orange&quot;</extracomment>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Yellow&quot;</extracomment>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Green&quot;</extracomment>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Blue&quot;</extracomment>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>SoftPortrait</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Soft Portrait&quot;</extracomment>
        <translation>Yumuşak portre</translation>
    </message>
    <message>
        <source>Soft Portrait</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Yumuşak portre</translation>
    </message>
    <message>
        <source>HighContrast</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;High Contrast&quot;</extracomment>
        <translation>Yüksek kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Yüksek kontrast</translation>
    </message>
    <message>
        <source>ClassicPress</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Classic Press&quot;</extracomment>
        <translation>Klasik haber fotoğrafı</translation>
    </message>
    <message>
        <source>Classic Press</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Klasik haber fotoğrafı</translation>
    </message>
    <message>
        <source>Infrared</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Infrared&quot;</extracomment>
        <translation>Kızılötesi</translation>
    </message>
    <message>
        <source>Orthochromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Orthochromatic&quot;</extracomment>
        <translation>Ortokromatik</translation>
    </message>
    <message>
        <source>Panchromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Panchromatic&quot;</extracomment>
        <translation>Pankromatik</translation>
    </message>
    <message>
        <source>FineArt</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Fine Art&quot;</extracomment>
        <translation>Sanatsal</translation>
    </message>
    <message>
        <source>Fine Art</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Sanatsal</translation>
    </message>
    <message>
        <source>GrainyStreet</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Grainy Street&quot;</extracomment>
        <translation>Grenli sokak</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>Grenli sokak</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;None&quot;</extracomment>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Top&quot;</extracomment>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Bottom&quot;</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AllSoft</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All soft&quot;</extracomment>
        <translation>Tümü yumuşak</translation>
    </message>
    <message>
        <source>All soft</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>Tümü yumuşak</translation>
    </message>
    <message>
        <source>AllStrong</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All strong&quot;</extracomment>
        <translation>Tümü güçlü</translation>
    </message>
    <message>
        <source>All strong</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>Tümü güçlü</translation>
    </message>
    <message>
        <source>Sepia</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Sepia&quot;</extracomment>
        <translation>Sepya</translation>
    </message>
    <message>
        <source>Selenium</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Selenium&quot;</extracomment>
        <translation>Selenyum</translation>
    </message>
    <message>
        <source>Cyanotype</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Cyanotype&quot;</extracomment>
        <translation>Siyanotip</translation>
    </message>
    <message>
        <source>SplitWarmCool</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Split warm/cool&quot;</extracomment>
        <translation>Bölünmüş tonlama sıcak/soğuk</translation>
    </message>
    <message>
        <source>Split warm/cool</source>
        <extracomment>Heading in the drop-down list toningPresets</extracomment>
        <translation>Bölünmüş tonlama sıcak/soğuk</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Gold&quot;</extracomment>
        <translation>Altın</translation>
    </message>
    <message>
        <source>Subtle</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Subtle&quot;</extracomment>
        <translation>Hafif</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Strong&quot;</extracomment>
        <translation>Güçlü</translation>
    </message>
    <message>
        <source>Lens</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Lens&quot;</extracomment>
        <translation>Objektif</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Light&quot;</extracomment>
        <translation>Açık</translation>
    </message>
</context>
<context>
    <name>KavCorrectionStringModel</name>
    <message>
        <source>Original</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Classic 400</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Klasik 400</translation>
    </message>
    <message>
        <source>Classic 800</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>Klasik 800</translation>
    </message>
    <message>
        <source>Fine 100</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>İnce 100</translation>
    </message>
    <message>
        <source>Fine 50</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>İnce 50</translation>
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
        <translation>%1 / %2 görüntü</translation>
    </message>
</context>
<context>
    <name>KavLevelAndCurves</name>
    <message>
        <source>Show all channels</source>
        <translation>Tüm kanalları göster</translation>
    </message>
    <message>
        <source>Show red channel</source>
        <translation>Kırmızı kanalı göster</translation>
    </message>
    <message>
        <source>Show green channel</source>
        <translation>Yeşil kanalı göster</translation>
    </message>
    <message>
        <source>Show blue channel</source>
        <translation>Mavi kanalı göster</translation>
    </message>
</context>
<context>
    <name>KavMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü kaydet</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tercihler…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Apply Last Edit</source>
        <translation>Son düzenlemeyi uygula</translation>
    </message>
    <message>
        <source>Copy Control Points</source>
        <translation>Kontrol noktalarını kopyala</translation>
    </message>
    <message>
        <source>Group Control Points</source>
        <translation>Kontrol noktalarını grupla</translation>
    </message>
    <message>
        <source>Ungroup Control Points</source>
        <translation>Kontrol noktalarının grubunu çöz</translation>
    </message>
    <message>
        <source>Select All Control Points</source>
        <translation>Tüm kontrol noktalarını seç</translation>
    </message>
    <message>
        <source>Delete Control Points</source>
        <translation>Kontrol noktalarını sil</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>Önizleme modu</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Split, Vertical Divider</source>
        <translation>Bölünmüş, dikey ayırıcı</translation>
    </message>
    <message>
        <source>Split, Horizontal Divider</source>
        <translation>Bölünmüş, yatay ayırıcı</translation>
    </message>
    <message>
        <source>Side by Side, Vertical Divider</source>
        <translation>Yan yana, dikey ayırıcı</translation>
    </message>
    <message>
        <source>Side by Side, Horizontal Divider</source>
        <translation>Yan yana, yatay ayırıcı</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Fit Image</source>
        <translation>Görüntüyü sığdır</translation>
    </message>
    <message>
        <source>Fill Image</source>
        <translation>Pencereyi doldur</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>Sonraki arka plan</translation>
    </message>
    <message>
        <source>Show or Hide Panels</source>
        <translation>Panelleri göster veya gizle</translation>
    </message>
    <message>
        <source>Show or Hide Left Panel</source>
        <translation>Sol paneli göster veya gizle</translation>
    </message>
    <message>
        <source>Show or Hide Right Panel</source>
        <translation>Sağ paneli göster veya gizle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Sık sorulan sorular</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Çevrimiçi destek</translation>
    </message>
    <message>
        <source>Qel Academy</source>
        <translation>Qel Academy</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
</context>
<context>
    <name>KavMidtoneSlider</name>
    <message>
        <source>Adjust the shadows</source>
        <translation>Gölgeleri ayarla</translation>
    </message>
    <message>
        <source>Adjust the highlights</source>
        <translation>Vurguları ayarla</translation>
    </message>
    <message>
        <source>Adjust the mid-tones</source>
        <translation>Orta tonları ayarla</translation>
    </message>
</context>
<context>
    <name>KavNonDestructiveSwitch</name>
    <message>
        <source>Non-destructive</source>
        <translation>Yıkıcı olmayan</translation>
    </message>
</context>
<context>
    <name>KavPopupWindow</name>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>LACHistoryCommand</name>
    <message>
        <source>Add curve point:</source>
        <translation>Eğri, nokta ekleme:</translation>
    </message>
    <message>
        <source>Move curve point:</source>
        <translation>Eğri, nokta taşıma:</translation>
    </message>
    <message>
        <source>Delete curve point:</source>
        <translation>Eğri, nokta silme:</translation>
    </message>
    <message>
        <source>Adjust curve highlights and shadows:</source>
        <translation>Eğri, vurgular ve gölgeler:</translation>
    </message>
    <message>
        <source>Reset all curves</source>
        <translation>Tüm eğrileri sıfırla</translation>
    </message>
    <message>
        <source>Reset curve:</source>
        <translation>Eğriyi sıfırla:</translation>
    </message>
    <message>
        <source> channel</source>
        <translation> kanal</translation>
    </message>
</context>
<context>
    <name>LeftPanelFrame</name>
    <message>
        <source>Presets</source>
        <translation>Hazır ayarlar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
</context>
<context>
    <name>LevelsAndCurves</name>
    <message>
        <source>Reset Active Channel</source>
        <translation>Etkin kanalı sıfırla</translation>
    </message>
</context>
<context>
    <name>OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>Görüntü aç</translation>
    </message>
    <message>
        <source>JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</source>
        <translation>JPEG ve TIFF görüntüleri (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</source>
        <translation>JPEG görüntüleri (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>TIFF görüntüleri (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>OutputOptions</name>
    <message>
        <source>TIFF compression</source>
        <translation>TIFF sıkıştırma</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG kalitesi</translation>
    </message>
    <message>
        <source>TIFF layout</source>
        <translation>TIFF düzeni</translation>
    </message>
</context>
<context>
    <name>PresetNameField</name>
    <message>
        <source>This name is already taken. Please choose a different name.</source>
        <translation>Bu ad zaten kullanılıyor. Lütfen başka bir ad seçin.</translation>
    </message>
</context>
<context>
    <name>PresetTile</name>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Update with the current settings</source>
        <translation>Geçerli ayarlarla güncelle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>PresetsPanel</name>
    <message>
        <source>Presets (%1)</source>
        <translation>Hazır ayarlar (%1)</translation>
    </message>
    <message>
        <source>My Presets (%1)</source>
        <translation>Hazır ayarlarım (%1)</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>İçe aktarılanlar (%1)</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>Yalnızca favoriler</translation>
    </message>
    <message>
        <source>Show recently used only</source>
        <translation>Yalnızca son kullanılanlar</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Hazır ayarı kaydet</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Hazır ayar içe aktar</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Tümünü dışa aktar</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Hazır ayarları içe aktar</translation>
    </message>
    <message>
        <source>Presets (*.json *.kp)</source>
        <translation>Hazır ayarlar (*.json *.kp)</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Hazır ayarları dışa aktar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>Processing image</source>
        <translation>Görüntü işleniyor</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>Görüntü kaydediliyor</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Plugin has identified that the active layer is a Smart Object and will now operate as a Smart Filter. The Brush will be deactivated, and the effect will be applied to the current layer.</source>
        <translation>Eklenti, etkin katmanın bir akıllı nesne olduğunu algıladı ve artık akıllı filtre olarak çalışacak. Fırça devre dışı bırakılacak ve efekt geçerli katmana uygulanacak.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>QtCheckForUpdate</name>
    <message>
        <source>Updating Kav Collection</source>
        <translation>Kav Collection güncellemesi</translation>
    </message>
    <message>
        <source>A new version of Kav Collection is available!</source>
        <translation>Kav Collection&apos;ın yeni bir sürümü var!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is now available - you have %2. Would you like to download it now?</source>
        <translation>Kav Collection %1 yayımlandı; sizdeki sürüm %2. Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>Şimdi yükle</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date!</source>
        <translation>Güncel sürümü kullanıyorsunuz!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is currently the newest version available.</source>
        <translation>Kav Collection %1 şu anda mevcut olan en yeni sürüm.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız oldu</translation>
    </message>
    <message>
        <source>Could not connect to the update server. Please try again later or check your internet connection.</source>
        <translation>Güncelleme sunucusuna bağlanılamadı. Lütfen daha sonra yeniden deneyin veya internet bağlantınızı denetleyin.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Global Adjustments</source>
        <translation>Genel ayarlamalar</translation>
    </message>
    <message>
        <source>Levels and Curves</source>
        <translation>Düzeyler ve eğriler</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Beyaz dengesi</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Kontrol noktaları</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>Renk filtresi</translation>
    </message>
    <message>
        <source>Film Types</source>
        <translation>Film türleri</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Duyarlılık</translation>
    </message>
    <message>
        <source>Finishing Adjustments</source>
        <translation>Son rötuşlar</translation>
    </message>
    <message>
        <source>Toning</source>
        <translation>Tonlama</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Burn Edges</source>
        <translation>Kenarları yak</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Film Grain</source>
        <translation>Film greni</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>Pus</translation>
    </message>
</context>
<context>
    <name>RightPanelFrame</name>
    <message>
        <source>Last Edit</source>
        <translation>Son düzenleme</translation>
    </message>
</context>
<context>
    <name>RightPanelSection</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>SaveFileWindow</name>
    <message>
        <source>Save Image As</source>
        <translation>Görüntüyü farklı kaydet</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG görüntüsü (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF görüntüsü (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.</source>
        <translation>%1 kaydedilemiyor: yalnızca JPEG (.jpg, .jpeg) ve TIFF (.tif, .tiff) görüntüleri kaydedilebilir. Uzantıyı değiştirin ya da seçilen dosya türünde kaydetmek için kaldırın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>There is no folder %1. Type the path of a folder that exists, or a file name to save to.</source>
        <translation>%1 klasörü yok. Var olan bir klasörün yolunu ya da kaydedilecek bir dosya adı yazın.</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save Image As</source>
        <translation>Görüntüyü farklı kaydet</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG görüntüsü (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF görüntüsü (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started next.</source>
        <translation>Yeni dil, program bir sonraki açılışında geçerli olur.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Önizleme modu</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Yakınlaştırma düzeyi</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Ekran kartını kullan</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara sıfırla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>UICorrectionParameterModel</name>
    <message>
        <source>Off</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Type 1</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 4</translation>
    </message>
    <message>
        <source>Type 5</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 5</translation>
    </message>
    <message>
        <source>Type 6</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 6</translation>
    </message>
    <message>
        <source>Type 7</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 7</translation>
    </message>
    <message>
        <source>Type 8</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 8</translation>
    </message>
    <message>
        <source>Type 9</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 9</translation>
    </message>
    <message>
        <source>Type 10</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 10</translation>
    </message>
    <message>
        <source>Type 11</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 11</translation>
    </message>
    <message>
        <source>Type 12</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 12</translation>
    </message>
    <message>
        <source>Type 13</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 13</translation>
    </message>
    <message>
        <source>Type 14</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>Tür 14</translation>
    </message>
</context>
<context>
    <name>VignetteCenter</name>
    <message>
        <source>Place Centre</source>
        <translation>Merkezi yerleştir</translation>
    </message>
    <message>
        <source>Click on the image to place the centre of the vignette</source>
        <translation>Vinyetin merkezini yerleştirmek için görüntüye tıklayın</translation>
    </message>
</context>
<context>
    <name>WhiteBalance</name>
    <message>
        <source>Pick Neutral Color</source>
        <translation>Nötr renk seç</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Dropper Radius</source>
        <translation>Damlalık yarıçapı</translation>
    </message>
</context>
<context>
    <name>ZoomButtons</name>
    <message>
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Oran</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Koyu gri</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
</context>
<context>
    <name>ui::common::HostApplicationControl</name>
    <message>
        <source>The host did not take the brush mode (%1).</source>
        <translation>Ana uygulama fırça modunu kabul etmedi (%1).</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>The parameters cannot be handed to the host.</source>
        <translation>Parametreler ana uygulamaya aktarılamıyor.</translation>
    </message>
    <message>
        <source>The host did not take the parameters (%1).</source>
        <translation>Ana uygulama parametreleri kabul etmedi (%1).</translation>
    </message>
    <message>
        <source>The host did not answer (%1).</source>
        <translation>Ana uygulama yanıt vermiyor (%1).</translation>
    </message>
    <message>
        <source>The result could not be rendered.</source>
        <translation>Sonuç oluşturulamadı.</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>Görüntü işleniyor</translation>
    </message>
    <message>
        <source>The result could not be written to %1.</source>
        <translation>Sonuç %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The result cannot be handed back to %1. Save the image from the program instead.</source>
        <translation>Sonuç %1 uygulamasına geri verilemiyor. Bunun yerine görüntüyü programdan kaydedin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The result was not handed to the host.</source>
        <translation>Sonuç ana uygulamaya aktarılmadı.</translation>
    </message>
    <message>
        <source>images</source>
        <translation>görüntüler</translation>
    </message>
    <message>
        <source>image</source>
        <translation>görüntü</translation>
    </message>
    <message>
        <source>You’re modifying</source>
        <translation>Düzenleniyor:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>— kaynak:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>all</source>
        <translation>(tümü)</translation>
    </message>
</context>
<context>
    <name>ui::common::UICommon</name>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>parlaklık</translation>
    </message>
</context>
<context>
    <name>ui::controlPoint::ControlPointsController</name>
    <message>
        <source>Multiple</source>
        <translation>Birden çok</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>Kontrol noktası</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Do you really want to delete all selected control points?</source>
        <translation>Seçili tüm kontrol noktalarını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete now</source>
        <translation>Şimdi sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ui::history::HistoryModel</name>
    <message>
        <source>SELECTIVE ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>SEÇİCİ AYARLAMALAR</translation>
    </message>
    <message>
        <source>Control point diameter</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktası çapı</translation>
    </message>
    <message>
        <source>Control point parameters</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktası parametreleri</translation>
    </message>
    <message>
        <source>Move control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktasını taşı</translation>
    </message>
    <message>
        <source>Control point color</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktası rengi</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Add Control Point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktası ekle</translation>
    </message>
    <message>
        <source>Delete Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktalarını sil</translation>
    </message>
    <message>
        <source>Duplicate Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktalarını çoğalt</translation>
    </message>
    <message>
        <source>Activate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktasını etkinleştir</translation>
    </message>
    <message>
        <source>Activate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Tüm kontrol noktalarını etkinleştir</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>Rename control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktasını yeniden adlandır</translation>
    </message>
    <message>
        <source>GLOBAL ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>GENEL AYARLAMALAR</translation>
    </message>
    <message>
        <source>INITIAL STATE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>BAŞLANGIÇ DURUMU</translation>
    </message>
    <message>
        <source>000 Neutral</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>000 Nötr</translation>
    </message>
    <message>
        <source>Last Edit Applied</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>Son düzenleme uygulandı</translation>
    </message>
    <message>
        <source>PRESET</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>HAZIR AYAR</translation>
    </message>
    <message>
        <source>Preset name</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Hazır ayar adı</translation>
    </message>
    <message>
        <source>Parameter preset</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Parametre hazır ayarı</translation>
    </message>
    <message>
        <source>Restored state</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>Geri yüklenen durum</translation>
    </message>
    <message>
        <source>Original Image</source>
        <extracomment>History entry (original_image_category)</extracomment>
        <translation>Orijinal görüntü</translation>
    </message>
    <message>
        <source>COLOR FILTER</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>RENK FİLTRESİ</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>Renk filtresi</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>FILM TYPES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FİLM TÜRLERİ</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <source>Film Sensitivity</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>Film duyarlılığı</translation>
    </message>
    <message>
        <source>FINISHING ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>SON RÖTUŞLAR</translation>
    </message>
    <message>
        <source>Vignette Preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vinyet hazır ayarı</translation>
    </message>
    <message>
        <source>Vignette</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Set Vignette center</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Vinyet merkezini ayarla</translation>
    </message>
    <message>
        <source>Toning preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Tonlama hazır ayarı</translation>
    </message>
    <message>
        <source>Border Type</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Çerçeve türü</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>FILM GRAIN</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>FİLM GRENİ</translation>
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
        <translation>BEYAZ DENGESİ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Deactivate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktasını devre dışı bırak</translation>
    </message>
    <message>
        <source>Deactivate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Tüm kontrol noktalarını devre dışı bırak</translation>
    </message>
    <message>
        <source>LEVELS AND CURVES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>DÜZEYLER VE EĞRİLER</translation>
    </message>
    <message>
        <source>Pick neutral color</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Nötr renk seç</translation>
    </message>
    <message>
        <source>On/Off switch</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Açma/kapama düğmesi</translation>
    </message>
    <message>
        <source>Dropper radius</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>Damlalık yarıçapı</translation>
    </message>
    <message>
        <source>Copy control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>Kontrol noktasını kopyala</translation>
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
        <translation>Kamera üreticisi: %1</translation>
    </message>
    <message>
        <source>Camera Model: %1</source>
        <translation>Kamera modeli: %1</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageContainerUIController</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Unable to open image</source>
        <translation>Görüntü açılamıyor</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>The image %1 could not be prepared for editing. Please try opening another image.</source>
        <translation>%1 görüntüsü düzenlemeye hazırlanamadı. Lütfen başka bir görüntü açmayı deneyin.</translation>
    </message>
    <message>
        <source>Good to know before working with the TIFF file</source>
        <translation>TIFF dosyasıyla çalışmadan önce bilmeniz gerekenler</translation>
    </message>
    <message>
        <source>Good to know before working with the JPEG file</source>
        <translation>JPEG dosyasıyla çalışmadan önce bilmeniz gerekenler</translation>
    </message>
    <message>
        <source>Since you&apos;ve imported images in TIFF format, you have the ability to resume editing later. Enable this option by clicking the checkbox next to the image information.</source>
        <translation>TIFF biçiminde görüntüler içe aktardığınız için düzenlemeye daha sonra devam edebilirsiniz. Bu seçeneği görüntü bilgilerinin yanındaki onay kutusuyla etkinleştirin.</translation>
    </message>
    <message>
        <source>You&apos;ve imported at least one JPEG file. If you work with a TIFF file instead, you will have the ability to resume editing later.</source>
        <translation>En az bir JPEG dosyası içe aktardınız. Bunun yerine bir TIFF dosyasıyla çalışırsanız düzenlemeye daha sonra devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>/en/redirect/kav4/help/non-destructive</source>
        <translation>/en/redirect/kav4/help/non-destructive</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>JPEG or TIFF</source>
        <translation>JPEG mi, TIFF mi?</translation>
    </message>
    <message>
        <source>Kav Collection does not support the format or size of these images</source>
        <translation>Görüntülerin biçimi veya boyutu Kav Collection tarafından desteklenmiyor</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>Görüntü işleniyor</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>Görüntü kaydediliyor</translation>
    </message>
    <message>
        <source>Unable to save images</source>
        <translation>Görüntüler kaydedilemiyor</translation>
    </message>
    <message>
        <source>Saving %1 of %2</source>
        <translation>Kaydediliyor: %1 / %2</translation>
    </message>
    <message>
        <source>Saving %* of %*</source>
        <translation>Kaydediliyor: %* / %*</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or TIFF file</source>
        <translation>%1 bir JPEG veya TIFF dosyası değil</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 pixels</source>
        <translation>%1 %2 × %3 piksel; bu programın düzenlediği en küçük görüntü %4 × %4 pikseldir</translation>
    </message>
    <message>
        <source>%1 is a TIFF of one sample per pixel (greyscale or palette colours), which this program does not edit</source>
        <translation>%1 piksel başına tek örnekli bir TIFF dosyası (gri tonlamalı veya palet renkli); bu program bunu düzenlemez</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1 çözülemedi: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 açılamadı: %2</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an alpha channel, which the result, RGB only, would not keep</source>
        <translation>%1 değiştirilmedi: yalnızca RGB olan sonucun korumayacağı bir alfa kanalı içeriyor</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an extra channel, which the result, RGB only, would not keep</source>
        <translation>%1 değiştirilmedi: yalnızca RGB olan sonucun korumayacağı ek bir kanal içeriyor</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds %2 pages, and the result would keep only the first</source>
        <translation>%1 değiştirilmedi: %2 sayfa içeriyor ve sonuç yalnızca ilkini koruyacaktı</translation>
    </message>
    <message>
        <source>%1 could not be read again to be saved: %2</source>
        <translation>%1 kaydedilmek üzere yeniden okunamadı: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: its full-size result could not be rendered</source>
        <translation>%1 kaydedilemedi: tam boyutlu sonucu oluşturulamadı</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageOptions</name>
    <message>
        <source>No Compression</source>
        <translation>Sıkıştırma yok</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Döşemeler</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Şeritler</translation>
    </message>
</context>
<context>
    <name>ui::image::ImagePreviewZoneController</name>
    <message>
        <source>Single image preview</source>
        <translation>Tek görüntü önizlemesi</translation>
    </message>
    <message>
        <source>Split preview</source>
        <translation>Bölünmüş önizleme</translation>
    </message>
    <message>
        <source>Side-by-side preview</source>
        <translation>Yan yana önizleme</translation>
    </message>
</context>
<context>
    <name>ui::image::SaveAsGuard</name>
    <message>
        <source>%1 already exists and is also open in this window, as image %2 of %3. If you replace it, it will show the new picture there and its edits will be discarded. Do you want to replace it?</source>
        <translation>%1 zaten var ve bu pencerede de %3 görüntüden %2. görüntü olarak açık. Değiştirirseniz orada yeni görüntü gösterilir ve üzerindeki düzenlemeler atılır. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Dosyayı Değiştir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>ui::image::UnsavedEditsGuard</name>
    <message>
        <source>The edits of %1 are not saved yet. Do you want to save them?</source>
        <translation>%1 üzerindeki düzenlemeler henüz kaydedilmedi. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The edits of these images are not saved yet: %1. Do you want to save all open images?</source>
        <translation>Bu görüntülerdeki düzenlemeler henüz kaydedilmedi: %1. Açık görüntülerin tümünü kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>Kaydedilmemiş düzenlemeler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü kaydet</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ui::image::ZoomUIController</name>
    <message>
        <source>Fit image</source>
        <translation>Görüntüyü sığdır</translation>
    </message>
    <message>
        <source>Fill image</source>
        <translation>Pencereyi doldur</translation>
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
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Adding a preset will replace all parameters currently applied to your image. Would you like to continue?</source>
        <translation>Hazır ayar eklemek, görüntünüze şu anda uygulanan tüm parametrelerin yerini alır. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Ad boş.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; can not be used as names.</source>
        <translation>&quot;.&quot; ve &quot;..&quot; ad olarak kullanılamaz.</translation>
    </message>
    <message>
        <source>The name is not valid text.</source>
        <translation>Ad geçerli bir metin değil.</translation>
    </message>
    <message>
        <source>Custom Preset</source>
        <translation>Özel hazır ayar</translation>
    </message>
    <message>
        <source>Enter name for new preset</source>
        <translation>Yeni hazır ayar için bir ad girin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save with Control Points</source>
        <translation>Kontrol noktalarıyla kaydet</translation>
    </message>
    <message>
        <source>Are you sure you want to replace this preset?</source>
        <translation>Bu hazır ayarı değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Update with Control Points</source>
        <translation>Kontrol noktalarıyla güncelle</translation>
    </message>
    <message>
        <source>The preset %1 could not be written to %2.</source>
        <translation>%1 hazır ayarı %2 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>A preset named %1 already exists.</source>
        <translation>%1 adlı bir hazır ayar zaten var.</translation>
    </message>
    <message>
        <source>The preset %1 could not be saved in %2.</source>
        <translation>%1 hazır ayarı %2 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Hazır ayarı yeniden adlandır</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2. The preset keeps its name.</source>
        <translation>%2 konumunda %1 adlı bir dosya zaten var. Hazır ayarın adı değişmedi.</translation>
    </message>
    <message>
        <source>The preset %1 could not be renamed.</source>
        <translation>%1 hazır ayarı yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Bu hazır ayarı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Hazır ayarı sil</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>%1 dosyası kaldırılamadı: %2</translation>
    </message>
    <message>
        <source>not a preset file (%1)</source>
        <translation>hazır ayar dosyası değil (%1)</translation>
    </message>
    <message>
        <source>the preset has no name</source>
        <translation>hazır ayarın adı yok</translation>
    </message>
    <message>
        <source>the preset holds no settings</source>
        <translation>hazır ayar hiçbir ayar içermiyor</translation>
    </message>
    <message>
        <source>the preset was made for another filter than %1</source>
        <translation>hazır ayar %1 dışında bir filtre için oluşturulmuş</translation>
    </message>
    <message>
        <source>the preset could not be stored</source>
        <translation>hazır ayar kaydedilemedi</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Hazır ayarları içe aktar</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Şu dosyalar içe aktarılmadı:</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Hazır ayarları dışa aktar</translation>
    </message>
    <message>
        <source>%1 already exists in %2. The preset was not exported.</source>
        <translation>%1, %2 konumunda zaten var. Hazır ayar dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>The preset %1 could not be exported to %2.</source>
        <translation>%1 hazır ayarı %2 konumuna dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>%1 could not be exported to %2.</source>
        <translation>%1, %2 konumuna dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>The folder %1 already holds these files:</source>
        <translation>%1 klasöründe şu dosyalar zaten var:</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Clean Cool</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Temiz soğuk</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Modern</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Koyu mavi gökyüzü</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Faded Summer</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Solgun yaz</translation>
    </message>
    <message>
        <source>Vintage</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Vintage</translation>
    </message>
    <message>
        <source>Golden Years</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Altın yıllar</translation>
    </message>
    <message>
        <source>25th Anniversary</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>25. yıl dönümü</translation>
    </message>
    <message>
        <source>Jubilee Color</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Jübile rengi</translation>
    </message>
    <message>
        <source>Pastel Mood</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Pastel hava</translation>
    </message>
    <message>
        <source>En Vogue</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>Moda</translation>
    </message>
    <message>
        <source>Old Postcard</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Eski kartpostal</translation>
    </message>
    <message>
        <source>Teal Evening</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Petrol mavisi akşam</translation>
    </message>
    <message>
        <source>Vivid Punch</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Canlı etki</translation>
    </message>
    <message>
        <source>Warm Portrait</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>Sıcak portre</translation>
    </message>
    <message>
        <source>Anniversary Glow</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Yıl dönümü parıltısı</translation>
    </message>
    <message>
        <source>Concrete</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Crisp Lines</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Net çizgiler</translation>
    </message>
    <message>
        <source>Darkroom Print</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Karanlık oda baskısı</translation>
    </message>
    <message>
        <source>Faded Album</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Solgun albüm</translation>
    </message>
    <message>
        <source>Gallery Matte</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Mat galeri</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Grenli sokak</translation>
    </message>
    <message>
        <source>Harbor - Dusk</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Liman – alacakaranlık</translation>
    </message>
    <message>
        <source>Runway Noir</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Podyum noir</translation>
    </message>
    <message>
        <source>Sepia Letters</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Sepya mektuplar</translation>
    </message>
    <message>
        <source>Silver Jubilee</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>Gümüş jübile</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>Son ayarı kullan</translation>
    </message>
</context>
<context>
    <name>ui::window::PopupController</name>
    <message>
        <source>Unable to open the link</source>
        <translation>Bağlantı açılamıyor</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Copy its address and open it in a web browser:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Bu bilgisayardaki hiçbir program bağlantıyı açamadı. Adresi kopyalayıp bir web tarayıcısında açın:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
