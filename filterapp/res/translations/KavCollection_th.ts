<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>%1, major version %2</source>
        <translation>%1 เวอร์ชันหลัก %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Third-party software and licences</source>
        <translation>ซอฟต์แวร์ของบุคคลที่สามและสัญญาอนุญาต</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>Border</name>
    <message>
        <source>Variation</source>
        <translation>รูปแบบย่อย</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>สุ่ม</translation>
    </message>
</context>
<context>
    <name>BurnEdge</name>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ล่าง</translation>
    </message>
</context>
<context>
    <name>ClippingButtons</name>
    <message>
        <source>Shadows</source>
        <translation>เงา</translation>
    </message>
    <message>
        <source>Show/hide clipped shadows</source>
        <translation>แสดง/ซ่อนส่วนเงาที่ถูกตัด</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ไฮไลต์</translation>
    </message>
    <message>
        <source>Show/hide clipped highlights</source>
        <translation>แสดง/ซ่อนส่วนไฮไลต์ที่ถูกตัด</translation>
    </message>
</context>
<context>
    <name>CompareButtons</name>
    <message>
        <source>Before</source>
        <translation>ก่อน</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>แบ่งภาพ</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>เทียบข้างกัน</translation>
    </message>
</context>
<context>
    <name>ControlPointColorBox</name>
    <message>
        <source>Choose the color of the selected control points</source>
        <translation>เลือกสีของจุดควบคุมที่เลือกไว้</translation>
    </message>
    <message>
        <source>The control point&apos;s sliders cannot reach %1; the nearest color they give is %2.</source>
        <translation>แถบเลื่อนของจุดควบคุมไม่สามารถให้สี %1 ได้ สีที่ใกล้ที่สุดที่ให้ได้คือ %2</translation>
    </message>
</context>
<context>
    <name>ControlPointSizeSlider</name>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
</context>
<context>
    <name>ControlPointsAllSwitches</name>
    <message>
        <source>All on</source>
        <translation>เปิดทั้งหมด</translation>
    </message>
    <message>
        <source>All masks</source>
        <translation>มาสก์ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>ControlPointsPanel</name>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ทำสำเนา</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>จัดกลุ่ม</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>เลิกจัดกลุ่ม</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>ดูดสี</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
</context>
<context>
    <name>HostBottomPanel</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>แปรง</translation>
    </message>
</context>
<context>
    <name>KavColorBox</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>KavCorrectionController</name>
    <message>
        <source>Luminance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>การเลือกตามความสว่าง</translation>
    </message>
    <message>
        <source>Color Selectivity</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>การเลือกตามสี</translation>
    </message>
    <message>
        <source>Chrominance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>การเลือกตามความเข้มสี</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>ความสว่าง</translation>
    </message>
    <message>
        <source>Basic Adjustments</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>การปรับพื้นฐาน</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>คอนทราสต์</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>ความอิ่มตัวของสี</translation>
    </message>
    <message>
        <source>Structure</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>โครงสร้าง</translation>
    </message>
    <message>
        <source>Shadow Adjustments</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>ปรับเงา</translation>
    </message>
    <message>
        <source>Warmth</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>ความอุ่น</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>เฉดสี</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Highlights</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>ไฮไลต์</translation>
    </message>
    <message>
        <source>Selective tones</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>ปรับเฉพาะโทน</translation>
    </message>
    <message>
        <source>Midtones</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>โทนกลาง</translation>
    </message>
    <message>
        <source>Shadows</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>เงา</translation>
    </message>
    <message>
        <source>Black Point</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>จุดดำ</translation>
    </message>
    <message>
        <source>Haze Reduction</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ลดหมอก</translation>
    </message>
    <message>
        <source>Highlights Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ปกป้องไฮไลต์</translation>
    </message>
    <message>
        <source>Shadows Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ปกป้องเงา</translation>
    </message>
    <message>
        <source>Fine Structure</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>โครงสร้างละเอียด</translation>
    </message>
    <message>
        <source>Selective Colorization</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>การลงสีเฉพาะส่วน</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความแรง</translation>
    </message>
    <message>
        <source>Grain per Pixel</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เกรนต่อพิกเซล</translation>
    </message>
    <message>
        <source>Softness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความนุ่ม</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ฟ้าอมเขียว</translation>
    </message>
    <message>
        <source>Violet</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ม่วง</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>การกระจาย</translation>
    </message>
    <message>
        <source>Transition</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>การไล่ระดับ</translation>
    </message>
    <message>
        <source>Variation</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>รูปแบบย่อย</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Shadows Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความแรงในเงา</translation>
    </message>
    <message>
        <source>Highlights Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความแรงในไฮไลต์</translation>
    </message>
    <message>
        <source>Shadows Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เฉดสีของเงา</translation>
    </message>
    <message>
        <source>Highlights Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เฉดสีของไฮไลต์</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความสมดุล</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ปริมาณ</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>รูปร่าง</translation>
    </message>
    <message>
        <source>Brightness Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>การปรับความสว่าง</translation>
    </message>
    <message>
        <source>Dynamic Brightness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความสว่างแบบไดนามิก</translation>
    </message>
    <message>
        <source>Contrast Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>การปรับคอนทราสต์</translation>
    </message>
    <message>
        <source>Amplify Whites</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เพิ่มส่วนขาว</translation>
    </message>
    <message>
        <source>Amplify Blacks</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>เพิ่มส่วนดำ</translation>
    </message>
    <message>
        <source>Soft Contrast</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>คอนทราสต์นุ่ม</translation>
    </message>
    <message>
        <source>Structure Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>การปรับโครงสร้าง</translation>
    </message>
    <message>
        <source>Tonality Protection</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>ปกป้องโทน</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>ความเข้ม</translation>
    </message>
</context>
<context>
    <name>KavCorrectionPresetsModel</name>
    <message>
        <source>Neutral</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Neutral&quot;</extracomment>
        <translation>เป็นกลาง</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Red&quot;</extracomment>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Orange</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Orange&quot;</extracomment>
        <translation>ส้ม</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Yellow&quot;</extracomment>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Green&quot;</extracomment>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Blue&quot;</extracomment>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>SoftPortrait</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Soft Portrait&quot;</extracomment>
        <translation>ภาพบุคคลโทนนุ่ม</translation>
    </message>
    <message>
        <source>Soft Portrait</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>ภาพบุคคลโทนนุ่ม</translation>
    </message>
    <message>
        <source>HighContrast</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;High Contrast&quot;</extracomment>
        <translation>คอนทราสต์สูง</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>คอนทราสต์สูง</translation>
    </message>
    <message>
        <source>ClassicPress</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Classic Press&quot;</extracomment>
        <translation>ภาพข่าวคลาสสิก</translation>
    </message>
    <message>
        <source>Classic Press</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>ภาพข่าวคลาสสิก</translation>
    </message>
    <message>
        <source>Infrared</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Infrared&quot;</extracomment>
        <translation>อินฟราเรด</translation>
    </message>
    <message>
        <source>Orthochromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Orthochromatic&quot;</extracomment>
        <translation>ออร์โธโครมาติก</translation>
    </message>
    <message>
        <source>Panchromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Panchromatic&quot;</extracomment>
        <translation>แพนโครมาติก</translation>
    </message>
    <message>
        <source>FineArt</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Fine Art&quot;</extracomment>
        <translation>ไฟน์อาร์ต</translation>
    </message>
    <message>
        <source>Fine Art</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>ไฟน์อาร์ต</translation>
    </message>
    <message>
        <source>GrainyStreet</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Grainy Street&quot;</extracomment>
        <translation>ถนนเม็ดเกรน</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>ถนนเม็ดเกรน</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;None&quot;</extracomment>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Top&quot;</extracomment>
        <translation>บน</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Bottom&quot;</extracomment>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>AllSoft</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All soft&quot;</extracomment>
        <translation>ทุกด้านแบบนุ่ม</translation>
    </message>
    <message>
        <source>All soft</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>ทุกด้านแบบนุ่ม</translation>
    </message>
    <message>
        <source>AllStrong</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All strong&quot;</extracomment>
        <translation>ทุกด้านแบบเข้ม</translation>
    </message>
    <message>
        <source>All strong</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>ทุกด้านแบบเข้ม</translation>
    </message>
    <message>
        <source>Sepia</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Sepia&quot;</extracomment>
        <translation>ซีเปีย</translation>
    </message>
    <message>
        <source>Selenium</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Selenium&quot;</extracomment>
        <translation>ซีลีเนียม</translation>
    </message>
    <message>
        <source>Cyanotype</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Cyanotype&quot;</extracomment>
        <translation>ไซยาโนไทป์</translation>
    </message>
    <message>
        <source>SplitWarmCool</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Split warm/cool&quot;</extracomment>
        <translation>แยกโทนอุ่น/เย็น</translation>
    </message>
    <message>
        <source>Split warm/cool</source>
        <extracomment>Heading in the drop-down list toningPresets</extracomment>
        <translation>แยกโทนอุ่น/เย็น</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Gold&quot;</extracomment>
        <translation>ทอง</translation>
    </message>
    <message>
        <source>Subtle</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Subtle&quot;</extracomment>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Strong&quot;</extracomment>
        <translation>เข้ม</translation>
    </message>
    <message>
        <source>Lens</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Lens&quot;</extracomment>
        <translation>เลนส์</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Light&quot;</extracomment>
        <translation>สว่าง</translation>
    </message>
</context>
<context>
    <name>KavCorrectionStringModel</name>
    <message>
        <source>Original</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>Classic 400</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>คลาสสิก 400</translation>
    </message>
    <message>
        <source>Classic 800</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>คลาสสิก 800</translation>
    </message>
    <message>
        <source>Fine 100</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>ละเอียด 100</translation>
    </message>
    <message>
        <source>Fine 50</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>ละเอียด 50</translation>
    </message>
    <message>
        <source>Push 1600</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>พุช 1600</translation>
    </message>
    <message>
        <source>Push 3200</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>พุช 3200</translation>
    </message>
</context>
<context>
    <name>KavImageSelectionWidget</name>
    <message>
        <source>%1 of %2 images</source>
        <translation>ภาพที่ %1 จาก %2</translation>
    </message>
</context>
<context>
    <name>KavLevelAndCurves</name>
    <message>
        <source>Show all channels</source>
        <translation>แสดงทุกแชนเนล</translation>
    </message>
    <message>
        <source>Show red channel</source>
        <translation>แสดงแชนเนลแดง</translation>
    </message>
    <message>
        <source>Show green channel</source>
        <translation>แสดงแชนเนลเขียว</translation>
    </message>
    <message>
        <source>Show blue channel</source>
        <translation>แสดงแชนเนลน้ำเงิน</translation>
    </message>
</context>
<context>
    <name>KavMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>แฟ้ม(&amp;F)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>เปิด…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>บันทึกเป็น…</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>แก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Apply Last Edit</source>
        <translation>ใช้การแก้ไขล่าสุด</translation>
    </message>
    <message>
        <source>Copy Control Points</source>
        <translation>คัดลอกจุดควบคุม</translation>
    </message>
    <message>
        <source>Group Control Points</source>
        <translation>จัดกลุ่มจุดควบคุม</translation>
    </message>
    <message>
        <source>Ungroup Control Points</source>
        <translation>เลิกจัดกลุ่มจุดควบคุม</translation>
    </message>
    <message>
        <source>Select All Control Points</source>
        <translation>เลือกจุดควบคุมทั้งหมด</translation>
    </message>
    <message>
        <source>Delete Control Points</source>
        <translation>ลบจุดควบคุม</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>โหมดแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>Split, Vertical Divider</source>
        <translation>แบ่งภาพ เส้นแบ่งแนวตั้ง</translation>
    </message>
    <message>
        <source>Split, Horizontal Divider</source>
        <translation>แบ่งภาพ เส้นแบ่งแนวนอน</translation>
    </message>
    <message>
        <source>Side by Side, Vertical Divider</source>
        <translation>เทียบข้างกัน เส้นแบ่งแนวตั้ง</translation>
    </message>
    <message>
        <source>Side by Side, Horizontal Divider</source>
        <translation>เทียบข้างกัน เส้นแบ่งแนวนอน</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Fit Image</source>
        <translation>ปรับภาพให้พอดี</translation>
    </message>
    <message>
        <source>Fill Image</source>
        <translation>ขยายภาพให้เต็ม</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>พื้นหลังถัดไป</translation>
    </message>
    <message>
        <source>Show or Hide Panels</source>
        <translation>แสดงหรือซ่อนแผง</translation>
    </message>
    <message>
        <source>Show or Hide Left Panel</source>
        <translation>แสดงหรือซ่อนแผงซ้าย</translation>
    </message>
    <message>
        <source>Show or Hide Right Panel</source>
        <translation>แสดงหรือซ่อนแผงขวา</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>คำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>ฝ่ายสนับสนุนออนไลน์</translation>
    </message>
    <message>
        <source>Qel Academy</source>
        <translation>Qel Academy</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
</context>
<context>
    <name>KavMidtoneSlider</name>
    <message>
        <source>Adjust the shadows</source>
        <translation>ปรับเงา</translation>
    </message>
    <message>
        <source>Adjust the highlights</source>
        <translation>ปรับไฮไลต์</translation>
    </message>
    <message>
        <source>Adjust the mid-tones</source>
        <translation>ปรับโทนกลาง</translation>
    </message>
</context>
<context>
    <name>KavNonDestructiveSwitch</name>
    <message>
        <source>Non-destructive</source>
        <translation>ไม่ทำลายต้นฉบับ</translation>
    </message>
</context>
<context>
    <name>KavPopupWindow</name>
    <message>
        <source>Do not show again</source>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
</context>
<context>
    <name>LACHistoryCommand</name>
    <message>
        <source>Add curve point:</source>
        <translation>เคิร์ฟ เพิ่มจุด:</translation>
    </message>
    <message>
        <source>Move curve point:</source>
        <translation>เคิร์ฟ ย้ายจุด:</translation>
    </message>
    <message>
        <source>Delete curve point:</source>
        <translation>เคิร์ฟ ลบจุด:</translation>
    </message>
    <message>
        <source>Adjust curve highlights and shadows:</source>
        <translation>เคิร์ฟ ไฮไลต์และเงา:</translation>
    </message>
    <message>
        <source>Reset all curves</source>
        <translation>รีเซ็ตเคิร์ฟทั้งหมด</translation>
    </message>
    <message>
        <source>Reset curve:</source>
        <translation>รีเซ็ตเคิร์ฟ:</translation>
    </message>
    <message>
        <source> channel</source>
        <translation> (แชนเนล)</translation>
    </message>
</context>
<context>
    <name>LeftPanelFrame</name>
    <message>
        <source>Presets</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
</context>
<context>
    <name>LevelsAndCurves</name>
    <message>
        <source>Reset Active Channel</source>
        <translation>รีเซ็ตแชนเนลที่ใช้งาน</translation>
    </message>
</context>
<context>
    <name>OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>เปิดภาพ</translation>
    </message>
    <message>
        <source>JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</source>
        <translation>ภาพ JPEG และ TIFF (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</source>
        <translation>ภาพ JPEG (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>ภาพ TIFF (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>OutputOptions</name>
    <message>
        <source>TIFF compression</source>
        <translation>การบีบอัด TIFF</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>คุณภาพ JPEG</translation>
    </message>
    <message>
        <source>TIFF layout</source>
        <translation>โครงสร้าง TIFF</translation>
    </message>
</context>
<context>
    <name>PresetNameField</name>
    <message>
        <source>This name is already taken. Please choose a different name.</source>
        <translation>มีการใช้ชื่อนี้แล้ว โปรดเลือกชื่ออื่น</translation>
    </message>
</context>
<context>
    <name>PresetTile</name>
    <message>
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Update with the current settings</source>
        <translation>อัปเดตด้วยการตั้งค่าปัจจุบัน</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>PresetsPanel</name>
    <message>
        <source>Presets (%1)</source>
        <translation>พรีเซ็ต (%1)</translation>
    </message>
    <message>
        <source>My Presets (%1)</source>
        <translation>พรีเซ็ตของฉัน (%1)</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>นำเข้าแล้ว (%1)</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>แสดงเฉพาะรายการโปรด</translation>
    </message>
    <message>
        <source>Show recently used only</source>
        <translation>แสดงเฉพาะที่ใช้ล่าสุด</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>บันทึกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>นำเข้าพรีเซ็ต</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>ส่งออกทั้งหมด</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>นำเข้าพรีเซ็ต</translation>
    </message>
    <message>
        <source>Presets (*.json *.kp)</source>
        <translation>พรีเซ็ต (*.json *.kp)</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>ส่งออกพรีเซ็ต</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>Processing image</source>
        <translation>กำลังประมวลผลภาพ</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>กำลังบันทึกภาพ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Plugin has identified that the active layer is a Smart Object and will now operate as a Smart Filter. The Brush will be deactivated, and the effect will be applied to the current layer.</source>
        <translation>ปลั๊กอินตรวจพบว่าเลเยอร์ที่ใช้งานอยู่เป็นสมาร์ทออบเจ็กต์ จึงจะทำงานเป็นสมาร์ทฟิลเตอร์ แปรงจะถูกปิดใช้งาน และเอฟเฟกต์จะถูกนำไปใช้กับเลเยอร์ปัจจุบัน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด…</translation>
    </message>
</context>
<context>
    <name>QtCheckForUpdate</name>
    <message>
        <source>Updating Kav Collection</source>
        <translation>การอัปเดต Kav Collection</translation>
    </message>
    <message>
        <source>A new version of Kav Collection is available!</source>
        <translation>Kav Collection มีเวอร์ชันใหม่แล้ว!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is now available - you have %2. Would you like to download it now?</source>
        <translation>Kav Collection %1 พร้อมให้ใช้งานแล้ว (เวอร์ชันของคุณคือ %2) ต้องการดาวน์โหลดเลยหรือไม่</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>ติดตั้งเลย</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date!</source>
        <translation>คุณใช้เวอร์ชันล่าสุดแล้ว!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is currently the newest version available.</source>
        <translation>Kav Collection %1 เป็นเวอร์ชันล่าสุดในขณะนี้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>คำขอล้มเหลว</translation>
    </message>
    <message>
        <source>Could not connect to the update server. Please try again later or check your internet connection.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์อัปเดต โปรดลองอีกครั้งในภายหลังหรือตรวจสอบการเชื่อมต่ออินเทอร์เน็ต</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Global Adjustments</source>
        <translation>การปรับทั้งภาพ</translation>
    </message>
    <message>
        <source>Levels and Curves</source>
        <translation>เลเวลและเคิร์ฟ</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>สมดุลแสงขาว</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>จุดควบคุม</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>ฟิลเตอร์สี</translation>
    </message>
    <message>
        <source>Film Types</source>
        <translation>ประเภทฟิล์ม</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>ความไวแสง</translation>
    </message>
    <message>
        <source>Finishing Adjustments</source>
        <translation>การปรับขั้นสุดท้าย</translation>
    </message>
    <message>
        <source>Toning</source>
        <translation>การเติมโทนสี</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>วิกเน็ตต์</translation>
    </message>
    <message>
        <source>Burn Edges</source>
        <translation>เบิร์นขอบ</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>กรอบ</translation>
    </message>
    <message>
        <source>Film Grain</source>
        <translation>เกรนฟิล์ม</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>หมอก</translation>
    </message>
</context>
<context>
    <name>RightPanelFrame</name>
    <message>
        <source>Last Edit</source>
        <translation>การแก้ไขล่าสุด</translation>
    </message>
</context>
<context>
    <name>RightPanelSection</name>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
</context>
<context>
    <name>SaveFileWindow</name>
    <message>
        <source>Save Image As</source>
        <translation>บันทึกภาพเป็น</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้นไป</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>ชนิดไฟล์:</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>ภาพ JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>ภาพ TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.</source>
        <translation>ไม่สามารถบันทึก %1 ได้: บันทึกได้เฉพาะภาพ JPEG (.jpg, .jpeg) และ TIFF (.tif, .tiff) เท่านั้น เปลี่ยนนามสกุลไฟล์ หรือลบออกเพื่อบันทึกเป็นประเภทไฟล์ที่เลือก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>There is no folder %1. Type the path of a folder that exists, or a file name to save to.</source>
        <translation>ไม่มีโฟลเดอร์ %1 พิมพ์พาธของโฟลเดอร์ที่มีอยู่ หรือชื่อไฟล์ที่จะบันทึก</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save Image As</source>
        <translation>บันทึกภาพเป็น</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>ภาพ JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>ภาพ TIFF (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started next.</source>
        <translation>ภาษาใหม่จะมีผลเมื่อเปิดโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>พื้นหลัง</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>โหมดแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>ระดับการซูม</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>ใช้การ์ดจอ</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>UICorrectionParameterModel</name>
    <message>
        <source>Off</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Type 1</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 4</translation>
    </message>
    <message>
        <source>Type 5</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 5</translation>
    </message>
    <message>
        <source>Type 6</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 6</translation>
    </message>
    <message>
        <source>Type 7</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 7</translation>
    </message>
    <message>
        <source>Type 8</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 8</translation>
    </message>
    <message>
        <source>Type 9</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 9</translation>
    </message>
    <message>
        <source>Type 10</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 10</translation>
    </message>
    <message>
        <source>Type 11</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 11</translation>
    </message>
    <message>
        <source>Type 12</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 12</translation>
    </message>
    <message>
        <source>Type 13</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 13</translation>
    </message>
    <message>
        <source>Type 14</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>แบบ 14</translation>
    </message>
</context>
<context>
    <name>VignetteCenter</name>
    <message>
        <source>Place Centre</source>
        <translation>วางจุดกึ่งกลาง</translation>
    </message>
    <message>
        <source>Click on the image to place the centre of the vignette</source>
        <translation>คลิกบนภาพเพื่อวางจุดกึ่งกลางของวิกเน็ตต์</translation>
    </message>
</context>
<context>
    <name>WhiteBalance</name>
    <message>
        <source>Pick Neutral Color</source>
        <translation>ดูดสีกลาง</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิสี</translation>
    </message>
    <message>
        <source>Dropper Radius</source>
        <translation>รัศมีที่ดูดสี</translation>
    </message>
</context>
<context>
    <name>ZoomButtons</name>
    <message>
        <source>Fit</source>
        <translation>พอดี</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>เต็ม</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>อัตราส่วน</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>เทาเข้ม</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ดำ</translation>
    </message>
</context>
<context>
    <name>ui::common::HostApplicationControl</name>
    <message>
        <source>The host did not take the brush mode (%1).</source>
        <translation>แอปพลิเคชันโฮสต์ไม่ยอมรับโหมดแปรง (%1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>กำลังบันทึก…</translation>
    </message>
    <message>
        <source>The parameters cannot be handed to the host.</source>
        <translation>ไม่สามารถส่งพารามิเตอร์ให้แอปพลิเคชันโฮสต์ได้</translation>
    </message>
    <message>
        <source>The host did not take the parameters (%1).</source>
        <translation>แอปพลิเคชันโฮสต์ไม่ยอมรับพารามิเตอร์ (%1)</translation>
    </message>
    <message>
        <source>The host did not answer (%1).</source>
        <translation>แอปพลิเคชันโฮสต์ไม่ตอบสนอง (%1)</translation>
    </message>
    <message>
        <source>The result could not be rendered.</source>
        <translation>ไม่สามารถสร้างผลลัพธ์ได้</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>กำลังประมวลผลภาพ</translation>
    </message>
    <message>
        <source>The result could not be written to %1.</source>
        <translation>ไม่สามารถเขียนผลลัพธ์ลงใน %1 ได้</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>The result cannot be handed back to %1. Save the image from the program instead.</source>
        <translation>ไม่สามารถส่งผลลัพธ์กลับไปยัง %1 ได้ โปรดบันทึกภาพจากโปรแกรมนี้แทน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The result was not handed to the host.</source>
        <translation>ไม่ได้ส่งผลลัพธ์ให้แอปพลิเคชันโฮสต์</translation>
    </message>
    <message>
        <source>images</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>image</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>You’re modifying</source>
        <translation>คุณกำลังแก้ไข</translation>
    </message>
    <message>
        <source>from</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>all</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>ui::common::UICommon</name>
    <message>
        <source>red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>ความสว่าง</translation>
    </message>
</context>
<context>
    <name>ui::controlPoint::ControlPointsController</name>
    <message>
        <source>Multiple</source>
        <translation>หลายจุด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>จุดควบคุม</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Do you really want to delete all selected control points?</source>
        <translation>ต้องการลบจุดควบคุมที่เลือกทั้งหมดใช่หรือไม่</translation>
    </message>
    <message>
        <source>Delete now</source>
        <translation>ลบเลย</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ui::history::HistoryModel</name>
    <message>
        <source>SELECTIVE ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>การปรับเฉพาะจุด</translation>
    </message>
    <message>
        <source>Control point diameter</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เส้นผ่านศูนย์กลางของจุดควบคุม</translation>
    </message>
    <message>
        <source>Control point parameters</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>พารามิเตอร์ของจุดควบคุม</translation>
    </message>
    <message>
        <source>Move control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>ย้ายจุดควบคุม</translation>
    </message>
    <message>
        <source>Control point color</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>สีของจุดควบคุม</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Add Control Point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เพิ่มจุดควบคุม</translation>
    </message>
    <message>
        <source>Delete Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>ลบจุดควบคุม</translation>
    </message>
    <message>
        <source>Duplicate Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>ทำสำเนาจุดควบคุม</translation>
    </message>
    <message>
        <source>Activate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เปิดใช้จุดควบคุม</translation>
    </message>
    <message>
        <source>Activate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เปิดใช้จุดควบคุมทั้งหมด</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>จัดกลุ่ม</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เลิกจัดกลุ่ม</translation>
    </message>
    <message>
        <source>Rename control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>เปลี่ยนชื่อจุดควบคุม</translation>
    </message>
    <message>
        <source>GLOBAL ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>การปรับทั้งภาพ</translation>
    </message>
    <message>
        <source>INITIAL STATE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>สถานะเริ่มต้น</translation>
    </message>
    <message>
        <source>000 Neutral</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>000 เป็นกลาง</translation>
    </message>
    <message>
        <source>Last Edit Applied</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>ใช้การแก้ไขล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>PRESET</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Preset name</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>ชื่อพรีเซ็ต</translation>
    </message>
    <message>
        <source>Parameter preset</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>พรีเซ็ตพารามิเตอร์</translation>
    </message>
    <message>
        <source>Restored state</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>สถานะที่กู้คืน</translation>
    </message>
    <message>
        <source>Original Image</source>
        <extracomment>History entry (original_image_category)</extracomment>
        <translation>ภาพต้นฉบับ</translation>
    </message>
    <message>
        <source>COLOR FILTER</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>ฟิลเตอร์สี</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>ฟิลเตอร์สี</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>ฟิลเตอร์</translation>
    </message>
    <message>
        <source>FILM TYPES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>ประเภทฟิล์ม</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Film Sensitivity</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>ความไวแสงของฟิล์ม</translation>
    </message>
    <message>
        <source>FINISHING ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>การปรับขั้นสุดท้าย</translation>
    </message>
    <message>
        <source>Vignette Preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>พรีเซ็ตวิกเน็ตต์</translation>
    </message>
    <message>
        <source>Vignette</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>วิกเน็ตต์</translation>
    </message>
    <message>
        <source>Set Vignette center</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>ตั้งจุดกึ่งกลางวิกเน็ตต์</translation>
    </message>
    <message>
        <source>Toning preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>พรีเซ็ตการเติมโทนสี</translation>
    </message>
    <message>
        <source>Border Type</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>ประเภทกรอบ</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>กรอบ</translation>
    </message>
    <message>
        <source>FILM GRAIN</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>เกรนฟิล์ม</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>History entry (FILM GRAIN)</extracomment>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>MORVANE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>MORVANE</translation>
    </message>
    <message>
        <source>WHITE BALANCE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>สมดุลแสงขาว</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>อุณหภูมิสี</translation>
    </message>
    <message>
        <source>Deactivate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>ปิดใช้จุดควบคุม</translation>
    </message>
    <message>
        <source>Deactivate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>ปิดใช้จุดควบคุมทั้งหมด</translation>
    </message>
    <message>
        <source>LEVELS AND CURVES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>เลเวลและเคิร์ฟ</translation>
    </message>
    <message>
        <source>Pick neutral color</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>ดูดสีกลาง</translation>
    </message>
    <message>
        <source>On/Off switch</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>สวิตช์เปิด/ปิด</translation>
    </message>
    <message>
        <source>Dropper radius</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>รัศมีที่ดูดสี</translation>
    </message>
    <message>
        <source>Copy control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>คัดลอกจุดควบคุม</translation>
    </message>
</context>
<context>
    <name>ui::image::ExifController</name>
    <message>
        <source>%1 MP</source>
        <translation>%1 ล้านพิกเซล</translation>
    </message>
    <message>
        <source>ISO: %1</source>
        <translation>ISO: %1</translation>
    </message>
    <message>
        <source>Camera Manufacturer: %1</source>
        <translation>ผู้ผลิตกล้อง: %1</translation>
    </message>
    <message>
        <source>Camera Model: %1</source>
        <translation>รุ่นกล้อง: %1</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageContainerUIController</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Unable to open image</source>
        <translation>ไม่สามารถเปิดภาพได้</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด…</translation>
    </message>
    <message>
        <source>The image %1 could not be prepared for editing. Please try opening another image.</source>
        <translation>ไม่สามารถเตรียมภาพ %1 สำหรับการแก้ไขได้ โปรดลองเปิดภาพอื่น</translation>
    </message>
    <message>
        <source>Good to know before working with the TIFF file</source>
        <translation>ข้อควรรู้ก่อนทำงานกับไฟล์ TIFF</translation>
    </message>
    <message>
        <source>Good to know before working with the JPEG file</source>
        <translation>ข้อควรรู้ก่อนทำงานกับไฟล์ JPEG</translation>
    </message>
    <message>
        <source>Since you&apos;ve imported images in TIFF format, you have the ability to resume editing later. Enable this option by clicking the checkbox next to the image information.</source>
        <translation>เนื่องจากคุณนำเข้าภาพในรูปแบบ TIFF คุณจึงกลับมาแก้ไขต่อภายหลังได้ เปิดใช้ตัวเลือกนี้โดยคลิกช่องทำเครื่องหมายข้างข้อมูลภาพ</translation>
    </message>
    <message>
        <source>You&apos;ve imported at least one JPEG file. If you work with a TIFF file instead, you will have the ability to resume editing later.</source>
        <translation>คุณนำเข้าไฟล์ JPEG อย่างน้อยหนึ่งไฟล์ หากทำงานกับไฟล์ TIFF แทน คุณจะกลับมาแก้ไขต่อภายหลังได้</translation>
    </message>
    <message>
        <source>/en/redirect/kav4/help/non-destructive</source>
        <translation>/en/redirect/kav4/help/non-destructive</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>ดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>JPEG or TIFF</source>
        <translation>JPEG หรือ TIFF</translation>
    </message>
    <message>
        <source>Kav Collection does not support the format or size of these images</source>
        <translation>Kav Collection ไม่รองรับรูปแบบหรือขนาดของภาพเหล่านี้</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>กำลังบันทึก…</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>กำลังประมวลผลภาพ</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>กำลังบันทึกภาพ</translation>
    </message>
    <message>
        <source>Unable to save images</source>
        <translation>ไม่สามารถบันทึกภาพได้</translation>
    </message>
    <message>
        <source>Saving %1 of %2</source>
        <translation>กำลังบันทึกภาพที่ %1 จาก %2</translation>
    </message>
    <message>
        <source>Saving %* of %*</source>
        <translation>กำลังบันทึกภาพที่ %* จาก %*</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or TIFF file</source>
        <translation>%1 ไม่ใช่ไฟล์ JPEG หรือ TIFF</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 pixels</source>
        <translation>%1 มีขนาด %2 × %3 พิกเซล ภาพที่เล็กที่สุดที่โปรแกรมนี้แก้ไขได้คือ %4 × %4 พิกเซล</translation>
    </message>
    <message>
        <source>%1 is a TIFF of one sample per pixel (greyscale or palette colours), which this program does not edit</source>
        <translation>%1 เป็น TIFF ที่มีหนึ่งแซมเปิลต่อพิกเซล (ระดับสีเทาหรือสีจากพาเลต) ซึ่งโปรแกรมนี้ไม่แก้ไข</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>ไม่สามารถถอดรหัส %1 ได้: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>ไม่สามารถเปิด %1 ได้: %2</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an alpha channel, which the result, RGB only, would not keep</source>
        <translation>ไม่ได้แทนที่ %1: ไฟล์มีช่องอัลฟา ซึ่งผลลัพธ์ที่มีเพียง RGB จะไม่เก็บไว้</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an extra channel, which the result, RGB only, would not keep</source>
        <translation>ไม่ได้แทนที่ %1: ไฟล์มีช่องสัญญาณเพิ่มเติม ซึ่งผลลัพธ์ที่มีเพียง RGB จะไม่เก็บไว้</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds %2 pages, and the result would keep only the first</source>
        <translation>ไม่ได้แทนที่ %1: ไฟล์มี %2 หน้า และผลลัพธ์จะเก็บไว้เพียงหน้าแรก</translation>
    </message>
    <message>
        <source>%1 could not be read again to be saved: %2</source>
        <translation>ไม่สามารถอ่าน %1 อีกครั้งเพื่อบันทึก: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>ไม่สามารถบันทึก %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: its full-size result could not be rendered</source>
        <translation>ไม่สามารถบันทึก %1: ไม่สามารถสร้างผลลัพธ์ขนาดเต็มได้</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageOptions</name>
    <message>
        <source>No Compression</source>
        <translation>ไม่บีบอัด</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>ไทล์</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>แถบ</translation>
    </message>
</context>
<context>
    <name>ui::image::ImagePreviewZoneController</name>
    <message>
        <source>Single image preview</source>
        <translation>แสดงตัวอย่างภาพเดียว</translation>
    </message>
    <message>
        <source>Split preview</source>
        <translation>แสดงตัวอย่างแบบแบ่งภาพ</translation>
    </message>
    <message>
        <source>Side-by-side preview</source>
        <translation>แสดงตัวอย่างเทียบข้างกัน</translation>
    </message>
</context>
<context>
    <name>ui::image::SaveAsGuard</name>
    <message>
        <source>%1 already exists and is also open in this window, as image %2 of %3. If you replace it, it will show the new picture there and its edits will be discarded. Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้วและเปิดอยู่ในหน้าต่างนี้ด้วย เป็นภาพที่ %2 จาก %3 หากแทนที่ ภาพนั้นจะแสดงภาพใหม่และการแก้ไขของภาพนั้นจะถูกยกเลิก ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>แทนที่ไฟล์</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>ui::image::UnsavedEditsGuard</name>
    <message>
        <source>The edits of %1 are not saved yet. Do you want to save them?</source>
        <translation>การแก้ไขของ %1 ยังไม่ได้บันทึก ต้องการบันทึกหรือไม่</translation>
    </message>
    <message>
        <source>The edits of these images are not saved yet: %1. Do you want to save all open images?</source>
        <translation>การแก้ไขของภาพเหล่านี้ยังไม่ได้บันทึก: %1 ต้องการบันทึกภาพที่เปิดอยู่ทั้งหมดหรือไม่</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>การแก้ไขที่ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ui::image::ZoomUIController</name>
    <message>
        <source>Fit image</source>
        <translation>ปรับภาพให้พอดี</translation>
    </message>
    <message>
        <source>Fill image</source>
        <translation>ขยายภาพให้เต็ม</translation>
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
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Adding a preset will replace all parameters currently applied to your image. Would you like to continue?</source>
        <translation>การเพิ่มพรีเซ็ตจะแทนที่พารามิเตอร์ทั้งหมดที่ใช้กับภาพอยู่ในขณะนี้ ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>ชื่อว่างเปล่า</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; can not be used as names.</source>
        <translation>ไม่สามารถใช้ &quot;.&quot; และ &quot;..&quot; เป็นชื่อได้</translation>
    </message>
    <message>
        <source>The name is not valid text.</source>
        <translation>ชื่อไม่ใช่ข้อความที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Custom Preset</source>
        <translation>พรีเซ็ตที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Enter name for new preset</source>
        <translation>ป้อนชื่อพรีเซ็ตใหม่</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save with Control Points</source>
        <translation>บันทึกพร้อมจุดควบคุม</translation>
    </message>
    <message>
        <source>Are you sure you want to replace this preset?</source>
        <translation>ต้องการแทนที่พรีเซ็ตนี้ใช่หรือไม่</translation>
    </message>
    <message>
        <source>Update with Control Points</source>
        <translation>อัปเดตพร้อมจุดควบคุม</translation>
    </message>
    <message>
        <source>The preset %1 could not be written to %2.</source>
        <translation>ไม่สามารถเขียนพรีเซ็ต %1 ลงใน %2 ได้</translation>
    </message>
    <message>
        <source>A preset named %1 already exists.</source>
        <translation>มีพรีเซ็ตชื่อ %1 อยู่แล้ว</translation>
    </message>
    <message>
        <source>The preset %1 could not be saved in %2.</source>
        <translation>ไม่สามารถบันทึกพรีเซ็ต %1 ลงใน %2 ได้</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>เปลี่ยนชื่อพรีเซ็ต</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2. The preset keeps its name.</source>
        <translation>มีไฟล์ชื่อ %1 อยู่ใน %2 แล้ว พรีเซ็ตจึงใช้ชื่อเดิม</translation>
    </message>
    <message>
        <source>The preset %1 could not be renamed.</source>
        <translation>ไม่สามารถเปลี่ยนชื่อพรีเซ็ต %1 ได้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>ต้องการลบพรีเซ็ตนี้ใช่หรือไม่</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>ลบพรีเซ็ต</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>ไม่สามารถลบไฟล์ %1 ได้: %2</translation>
    </message>
    <message>
        <source>not a preset file (%1)</source>
        <translation>ไม่ใช่ไฟล์พรีเซ็ต (%1)</translation>
    </message>
    <message>
        <source>the preset has no name</source>
        <translation>พรีเซ็ตไม่มีชื่อ</translation>
    </message>
    <message>
        <source>the preset holds no settings</source>
        <translation>พรีเซ็ตไม่มีการตั้งค่าใดๆ</translation>
    </message>
    <message>
        <source>the preset was made for another filter than %1</source>
        <translation>พรีเซ็ตนี้สร้างขึ้นสำหรับฟิลเตอร์อื่นที่ไม่ใช่ %1</translation>
    </message>
    <message>
        <source>the preset could not be stored</source>
        <translation>ไม่สามารถจัดเก็บพรีเซ็ตได้</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>นำเข้าพรีเซ็ต</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>ไฟล์ต่อไปนี้ไม่ได้นำเข้า:</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>ส่งออกพรีเซ็ต</translation>
    </message>
    <message>
        <source>%1 already exists in %2. The preset was not exported.</source>
        <translation>มี %1 อยู่ใน %2 แล้ว จึงไม่ได้ส่งออกพรีเซ็ต</translation>
    </message>
    <message>
        <source>The preset %1 could not be exported to %2.</source>
        <translation>ไม่สามารถส่งออกพรีเซ็ต %1 ไปยัง %2 ได้</translation>
    </message>
    <message>
        <source>%1 could not be exported to %2.</source>
        <translation>ไม่สามารถส่งออก %1 ไปยัง %2 ได้</translation>
    </message>
    <message>
        <source>The folder %1 already holds these files:</source>
        <translation>โฟลเดอร์ %1 มีไฟล์ต่อไปนี้อยู่แล้ว:</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Clean Cool</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>เย็นสะอาดตา</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Modern</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>โมเดิร์น</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>ท้องฟ้าสีคราม</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>คลาสสิก</translation>
    </message>
    <message>
        <source>Faded Summer</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>ฤดูร้อนสีซีด</translation>
    </message>
    <message>
        <source>Vintage</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>วินเทจ</translation>
    </message>
    <message>
        <source>Golden Years</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>วันวานสีทอง</translation>
    </message>
    <message>
        <source>25th Anniversary</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>ครบรอบ 25 ปี</translation>
    </message>
    <message>
        <source>Jubilee Color</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>สีฉลองครบรอบ</translation>
    </message>
    <message>
        <source>Pastel Mood</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>อารมณ์พาสเทล</translation>
    </message>
    <message>
        <source>En Vogue</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>ตามกระแส</translation>
    </message>
    <message>
        <source>Old Postcard</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>โปสการ์ดเก่า</translation>
    </message>
    <message>
        <source>Teal Evening</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>ยามเย็นสีเขียวหัวเป็ด</translation>
    </message>
    <message>
        <source>Vivid Punch</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>สีสดจัดจ้าน</translation>
    </message>
    <message>
        <source>Warm Portrait</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>ภาพบุคคลโทนอุ่น</translation>
    </message>
    <message>
        <source>Anniversary Glow</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>ประกายครบรอบ</translation>
    </message>
    <message>
        <source>Concrete</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>คอนกรีต</translation>
    </message>
    <message>
        <source>Crisp Lines</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>เส้นคมชัด</translation>
    </message>
    <message>
        <source>Darkroom Print</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>ภาพอัดห้องมืด</translation>
    </message>
    <message>
        <source>Faded Album</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>อัลบั้มสีซีด</translation>
    </message>
    <message>
        <source>Gallery Matte</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>แกลเลอรีผิวด้าน</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>ถนนเม็ดเกรน</translation>
    </message>
    <message>
        <source>Harbor - Dusk</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>ท่าเรือ – พลบค่ำ</translation>
    </message>
    <message>
        <source>Runway Noir</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>รันเวย์นัวร์</translation>
    </message>
    <message>
        <source>Sepia Letters</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>จดหมายซีเปีย</translation>
    </message>
    <message>
        <source>Silver Jubilee</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>ฉลองสีเงิน</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>ใช้การตั้งค่าล่าสุด</translation>
    </message>
</context>
<context>
    <name>ui::window::PopupController</name>
    <message>
        <source>Unable to open the link</source>
        <translation>ไม่สามารถเปิดลิงก์ได้</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Copy its address and open it in a web browser:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>ไม่มีโปรแกรมในคอมพิวเตอร์เครื่องนี้ที่เปิดลิงก์ได้ คัดลอกที่อยู่แล้วเปิดในเว็บเบราว์เซอร์:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
</TS>
