<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1, major version %2</source>
        <translation>%1，主版本 %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Third-party software and licences</source>
        <translation>第三方软件及许可证</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Border</name>
    <message>
        <source>Variation</source>
        <translation>变体</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
</context>
<context>
    <name>BurnEdge</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>ClippingButtons</name>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Show/hide clipped shadows</source>
        <translation>显示/隐藏阴影剪切</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Show/hide clipped highlights</source>
        <translation>显示/隐藏高光剪切</translation>
    </message>
</context>
<context>
    <name>CompareButtons</name>
    <message>
        <source>Before</source>
        <translation>调整前</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>并排</translation>
    </message>
</context>
<context>
    <name>ControlPointColorBox</name>
    <message>
        <source>Choose the color of the selected control points</source>
        <translation>选择所选控制点的颜色</translation>
    </message>
    <message>
        <source>The control point&apos;s sliders cannot reach %1; the nearest color they give is %2.</source>
        <translation>控制点的滑块无法达到 %1；可达到的最接近颜色为 %2。</translation>
    </message>
</context>
<context>
    <name>ControlPointSizeSlider</name>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>ControlPointsAllSwitches</name>
    <message>
        <source>All on</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <source>All masks</source>
        <translation>全部蒙版</translation>
    </message>
</context>
<context>
    <name>ControlPointsPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>编组</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消编组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>HostBottomPanel</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
</context>
<context>
    <name>KavColorBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KavCorrectionController</name>
    <message>
        <source>Luminance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>明亮度选择性</translation>
    </message>
    <message>
        <source>Color Selectivity</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>颜色选择性</translation>
    </message>
    <message>
        <source>Chrominance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>色度选择性</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Basic Adjustments</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>基本调整</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Structure</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>结构</translation>
    </message>
    <message>
        <source>Shadow Adjustments</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>阴影调整</translation>
    </message>
    <message>
        <source>Warmth</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>暖度</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>色相</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Highlights</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>高光</translation>
    </message>
    <message>
        <source>Selective tones</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>选择性色调</translation>
    </message>
    <message>
        <source>Midtones</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>中间调</translation>
    </message>
    <message>
        <source>Shadows</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Black Point</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>黑点</translation>
    </message>
    <message>
        <source>Haze Reduction</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>去朦胧</translation>
    </message>
    <message>
        <source>Highlights Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>高光保护</translation>
    </message>
    <message>
        <source>Shadows Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>阴影保护</translation>
    </message>
    <message>
        <source>Fine Structure</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>精细结构</translation>
    </message>
    <message>
        <source>Selective Colorization</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>选择性着色</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>强度</translation>
    </message>
    <message>
        <source>Grain per Pixel</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>每像素颗粒</translation>
    </message>
    <message>
        <source>Softness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>柔和度</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>青色</translation>
    </message>
    <message>
        <source>Violet</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Transition</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>过渡</translation>
    </message>
    <message>
        <source>Variation</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>变体</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>类型</translation>
    </message>
    <message>
        <source>Shadows Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>阴影强度</translation>
    </message>
    <message>
        <source>Highlights Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>高光强度</translation>
    </message>
    <message>
        <source>Shadows Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>阴影色相</translation>
    </message>
    <message>
        <source>Highlights Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>高光色相</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>数量</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>形状</translation>
    </message>
    <message>
        <source>Brightness Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>亮度调整</translation>
    </message>
    <message>
        <source>Dynamic Brightness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>动态亮度</translation>
    </message>
    <message>
        <source>Contrast Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>对比度调整</translation>
    </message>
    <message>
        <source>Amplify Whites</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>增强白色</translation>
    </message>
    <message>
        <source>Amplify Blacks</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>增强黑色</translation>
    </message>
    <message>
        <source>Soft Contrast</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>柔和对比度</translation>
    </message>
    <message>
        <source>Structure Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>结构调整</translation>
    </message>
    <message>
        <source>Tonality Protection</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>色调保护</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>KavCorrectionPresetsModel</name>
    <message>
        <source>Neutral</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Neutral&quot;</extracomment>
        <translation>中性</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Red&quot;</extracomment>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Orange&quot;</extracomment>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Yellow&quot;</extracomment>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Green&quot;</extracomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Blue&quot;</extracomment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>SoftPortrait</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Soft Portrait&quot;</extracomment>
        <translation>柔和人像</translation>
    </message>
    <message>
        <source>Soft Portrait</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>柔和人像</translation>
    </message>
    <message>
        <source>HighContrast</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;High Contrast&quot;</extracomment>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>ClassicPress</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Classic Press&quot;</extracomment>
        <translation>经典新闻摄影</translation>
    </message>
    <message>
        <source>Classic Press</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>经典新闻摄影</translation>
    </message>
    <message>
        <source>Infrared</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Infrared&quot;</extracomment>
        <translation>红外</translation>
    </message>
    <message>
        <source>Orthochromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Orthochromatic&quot;</extracomment>
        <translation>正色片</translation>
    </message>
    <message>
        <source>Panchromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Panchromatic&quot;</extracomment>
        <translation>全色片</translation>
    </message>
    <message>
        <source>FineArt</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Fine Art&quot;</extracomment>
        <translation>艺术摄影</translation>
    </message>
    <message>
        <source>Fine Art</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>艺术摄影</translation>
    </message>
    <message>
        <source>GrainyStreet</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Grainy Street&quot;</extracomment>
        <translation>颗粒街头</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>颗粒街头</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;None&quot;</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Top&quot;</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Bottom&quot;</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>AllSoft</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All soft&quot;</extracomment>
        <translation>四边柔和</translation>
    </message>
    <message>
        <source>All soft</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>四边柔和</translation>
    </message>
    <message>
        <source>AllStrong</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All strong&quot;</extracomment>
        <translation>四边强烈</translation>
    </message>
    <message>
        <source>All strong</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>四边强烈</translation>
    </message>
    <message>
        <source>Sepia</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Sepia&quot;</extracomment>
        <translation>棕褐色</translation>
    </message>
    <message>
        <source>Selenium</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Selenium&quot;</extracomment>
        <translation>硒调</translation>
    </message>
    <message>
        <source>Cyanotype</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Cyanotype&quot;</extracomment>
        <translation>蓝晒</translation>
    </message>
    <message>
        <source>SplitWarmCool</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Split warm/cool&quot;</extracomment>
        <translation>分离色调（暖/冷）</translation>
    </message>
    <message>
        <source>Split warm/cool</source>
        <extracomment>Heading in the drop-down list toningPresets</extracomment>
        <translation>分离色调（暖/冷）</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Gold&quot;</extracomment>
        <translation>金调</translation>
    </message>
    <message>
        <source>Subtle</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Subtle&quot;</extracomment>
        <translation>轻微</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Strong&quot;</extracomment>
        <translation>强烈</translation>
    </message>
    <message>
        <source>Lens</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Lens&quot;</extracomment>
        <translation>镜头</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Light&quot;</extracomment>
        <translation>亮色</translation>
    </message>
</context>
<context>
    <name>KavCorrectionStringModel</name>
    <message>
        <source>Original</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>原始</translation>
    </message>
    <message>
        <source>Classic 400</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>经典 400</translation>
    </message>
    <message>
        <source>Classic 800</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>经典 800</translation>
    </message>
    <message>
        <source>Fine 100</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>细腻 100</translation>
    </message>
    <message>
        <source>Fine 50</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>细腻 50</translation>
    </message>
    <message>
        <source>Push 1600</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>增感 1600</translation>
    </message>
    <message>
        <source>Push 3200</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>增感 3200</translation>
    </message>
</context>
<context>
    <name>KavImageSelectionWidget</name>
    <message>
        <source>%1 of %2 images</source>
        <translation>第 %1 张，共 %2 张</translation>
    </message>
</context>
<context>
    <name>KavLevelAndCurves</name>
    <message>
        <source>Show all channels</source>
        <translation>显示所有通道</translation>
    </message>
    <message>
        <source>Show red channel</source>
        <translation>显示红色通道</translation>
    </message>
    <message>
        <source>Show green channel</source>
        <translation>显示绿色通道</translation>
    </message>
    <message>
        <source>Show blue channel</source>
        <translation>显示蓝色通道</translation>
    </message>
</context>
<context>
    <name>KavMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>存储为…</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部存储</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Apply Last Edit</source>
        <translation>应用上次编辑</translation>
    </message>
    <message>
        <source>Copy Control Points</source>
        <translation>复制控制点</translation>
    </message>
    <message>
        <source>Group Control Points</source>
        <translation>编组控制点</translation>
    </message>
    <message>
        <source>Ungroup Control Points</source>
        <translation>取消编组控制点</translation>
    </message>
    <message>
        <source>Select All Control Points</source>
        <translation>选择所有控制点</translation>
    </message>
    <message>
        <source>Delete Control Points</source>
        <translation>删除控制点</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>调整后</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Split, Vertical Divider</source>
        <translation>拆分，垂直分隔线</translation>
    </message>
    <message>
        <source>Split, Horizontal Divider</source>
        <translation>拆分，水平分隔线</translation>
    </message>
    <message>
        <source>Side by Side, Vertical Divider</source>
        <translation>并排，垂直分隔线</translation>
    </message>
    <message>
        <source>Side by Side, Horizontal Divider</source>
        <translation>并排，水平分隔线</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Fit Image</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Fill Image</source>
        <translation>填满窗口</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>下一个背景</translation>
    </message>
    <message>
        <source>Show or Hide Panels</source>
        <translation>显示或隐藏面板</translation>
    </message>
    <message>
        <source>Show or Hide Left Panel</source>
        <translation>显示或隐藏左侧面板</translation>
    </message>
    <message>
        <source>Show or Hide Right Panel</source>
        <translation>显示或隐藏右侧面板</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>Qel Academy</source>
        <translation>Qel Academy</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>KavMidtoneSlider</name>
    <message>
        <source>Adjust the shadows</source>
        <translation>调整阴影</translation>
    </message>
    <message>
        <source>Adjust the highlights</source>
        <translation>调整高光</translation>
    </message>
    <message>
        <source>Adjust the mid-tones</source>
        <translation>调整中间调</translation>
    </message>
</context>
<context>
    <name>KavNonDestructiveSwitch</name>
    <message>
        <source>Non-destructive</source>
        <translation>非破坏性</translation>
    </message>
</context>
<context>
    <name>KavPopupWindow</name>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>LACHistoryCommand</name>
    <message>
        <source>Add curve point:</source>
        <translation>曲线添加点：</translation>
    </message>
    <message>
        <source>Move curve point:</source>
        <translation>曲线移动点：</translation>
    </message>
    <message>
        <source>Delete curve point:</source>
        <translation>曲线删除点：</translation>
    </message>
    <message>
        <source>Adjust curve highlights and shadows:</source>
        <translation>曲线调整高光和阴影：</translation>
    </message>
    <message>
        <source>Reset all curves</source>
        <translation>重置所有曲线</translation>
    </message>
    <message>
        <source>Reset curve:</source>
        <translation>重置曲线：</translation>
    </message>
    <message>
        <source> channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>LeftPanelFrame</name>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>LevelsAndCurves</name>
    <message>
        <source>Reset Active Channel</source>
        <translation>重置当前通道</translation>
    </message>
</context>
<context>
    <name>OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</source>
        <translation>JPEG 和 TIFF 图像 (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>TIFF 图像 (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>OutputOptions</name>
    <message>
        <source>TIFF compression</source>
        <translation>TIFF 压缩</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG 品质</translation>
    </message>
    <message>
        <source>TIFF layout</source>
        <translation>TIFF 布局</translation>
    </message>
</context>
<context>
    <name>PresetNameField</name>
    <message>
        <source>This name is already taken. Please choose a different name.</source>
        <translation>此名称已被使用，请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>PresetTile</name>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Update with the current settings</source>
        <translation>使用当前设置更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PresetsPanel</name>
    <message>
        <source>Presets (%1)</source>
        <translation>预设 (%1)</translation>
    </message>
    <message>
        <source>My Presets (%1)</source>
        <translation>我的预设 (%1)</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>已导入 (%1)</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>仅显示收藏</translation>
    </message>
    <message>
        <source>Show recently used only</source>
        <translation>仅显示最近使用</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>存储预设</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>Presets (*.json *.kp)</source>
        <translation>预设 (*.json *.kp)</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>导出预设</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>Processing image</source>
        <translation>正在处理图像</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>正在存储图像</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Plugin has identified that the active layer is a Smart Object and will now operate as a Smart Filter. The Brush will be deactivated, and the effect will be applied to the current layer.</source>
        <translation>增效工具检测到当前图层是智能对象，将以智能滤镜方式工作。画笔将被停用，效果将应用于当前图层。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在载入…</translation>
    </message>
</context>
<context>
    <name>QtCheckForUpdate</name>
    <message>
        <source>Updating Kav Collection</source>
        <translation>更新 Kav Collection</translation>
    </message>
    <message>
        <source>A new version of Kav Collection is available!</source>
        <translation>Kav Collection 有新版本可用！</translation>
    </message>
    <message>
        <source>Kav Collection %1 is now available - you have %2. Would you like to download it now?</source>
        <translation>Kav Collection %1 现已推出，您当前的版本为 %2。是否立即下载？</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>Kav Collection %1 is currently the newest version available.</source>
        <translation>Kav Collection %1 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Could not connect to the update server. Please try again later or check your internet connection.</source>
        <translation>无法连接到更新服务器。请稍后重试或检查网络连接。</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Global Adjustments</source>
        <translation>全局调整</translation>
    </message>
    <message>
        <source>Levels and Curves</source>
        <translation>色阶和曲线</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>控制点</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>彩色滤镜</translation>
    </message>
    <message>
        <source>Film Types</source>
        <translation>胶片类型</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感光度</translation>
    </message>
    <message>
        <source>Finishing Adjustments</source>
        <translation>最终调整</translation>
    </message>
    <message>
        <source>Toning</source>
        <translation>调色</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>晕影</translation>
    </message>
    <message>
        <source>Burn Edges</source>
        <translation>边缘加深</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Film Grain</source>
        <translation>胶片颗粒</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>朦胧</translation>
    </message>
</context>
<context>
    <name>RightPanelFrame</name>
    <message>
        <source>Last Edit</source>
        <translation>上次编辑</translation>
    </message>
</context>
<context>
    <name>RightPanelSection</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SaveFileWindow</name>
    <message>
        <source>Save Image As</source>
        <translation>图像存储为</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF 图像 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.</source>
        <translation>无法保存 %1：只能保存 JPEG (.jpg, .jpeg) 和 TIFF (.tif, .tiff) 图像。请更改扩展名，或删除扩展名以按所选文件类型保存。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>There is no folder %1. Type the path of a folder that exists, or a file name to save to.</source>
        <translation>文件夹 %1 不存在。请输入现有文件夹的路径，或要保存到的文件名。</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save Image As</source>
        <translation>图像存储为</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF 图像 (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started next.</source>
        <translation>新语言将在下次启动程序时生效。</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>使用显卡</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UICorrectionParameterModel</name>
    <message>
        <source>Off</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>Type 1</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 4</translation>
    </message>
    <message>
        <source>Type 5</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 5</translation>
    </message>
    <message>
        <source>Type 6</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 6</translation>
    </message>
    <message>
        <source>Type 7</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 7</translation>
    </message>
    <message>
        <source>Type 8</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 8</translation>
    </message>
    <message>
        <source>Type 9</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 9</translation>
    </message>
    <message>
        <source>Type 10</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 10</translation>
    </message>
    <message>
        <source>Type 11</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 11</translation>
    </message>
    <message>
        <source>Type 12</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 12</translation>
    </message>
    <message>
        <source>Type 13</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 13</translation>
    </message>
    <message>
        <source>Type 14</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>类型 14</translation>
    </message>
</context>
<context>
    <name>VignetteCenter</name>
    <message>
        <source>Place Centre</source>
        <translation>放置中心</translation>
    </message>
    <message>
        <source>Click on the image to place the centre of the vignette</source>
        <translation>单击图像以放置晕影的中心</translation>
    </message>
</context>
<context>
    <name>WhiteBalance</name>
    <message>
        <source>Pick Neutral Color</source>
        <translation>选取中性色</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Dropper Radius</source>
        <translation>吸管半径</translation>
    </message>
</context>
<context>
    <name>ZoomButtons</name>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填满</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>ui::common::HostApplicationControl</name>
    <message>
        <source>The host did not take the brush mode (%1).</source>
        <translation>宿主应用程序未接受画笔模式 (%1)。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在存储…</translation>
    </message>
    <message>
        <source>The parameters cannot be handed to the host.</source>
        <translation>无法将参数传递给宿主应用程序。</translation>
    </message>
    <message>
        <source>The host did not take the parameters (%1).</source>
        <translation>宿主应用程序未接受参数 (%1)。</translation>
    </message>
    <message>
        <source>The host did not answer (%1).</source>
        <translation>宿主应用程序无响应 (%1)。</translation>
    </message>
    <message>
        <source>The result could not be rendered.</source>
        <translation>无法生成结果。</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>正在处理图像</translation>
    </message>
    <message>
        <source>The result could not be written to %1.</source>
        <translation>无法将结果写入 %1。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The result cannot be handed back to %1. Save the image from the program instead.</source>
        <translation>无法将结果返回给 %1。请改为从本程序存储图像。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The result was not handed to the host.</source>
        <translation>结果未传递给宿主应用程序。</translation>
    </message>
    <message>
        <source>images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>You’re modifying</source>
        <translation>正在编辑</translation>
    </message>
    <message>
        <source>from</source>
        <translation>— 来自</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>all</source>
        <translation>（全部）</translation>
    </message>
</context>
<context>
    <name>ui::common::UICommon</name>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>明亮度</translation>
    </message>
</context>
<context>
    <name>ui::controlPoint::ControlPointsController</name>
    <message>
        <source>Multiple</source>
        <translation>多个</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>控制点</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you really want to delete all selected control points?</source>
        <translation>确定要删除所有选中的控制点吗？</translation>
    </message>
    <message>
        <source>Delete now</source>
        <translation>立即删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ui::history::HistoryModel</name>
    <message>
        <source>SELECTIVE ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>局部调整</translation>
    </message>
    <message>
        <source>Control point diameter</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>控制点直径</translation>
    </message>
    <message>
        <source>Control point parameters</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>控制点参数</translation>
    </message>
    <message>
        <source>Move control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>移动控制点</translation>
    </message>
    <message>
        <source>Control point color</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>控制点颜色</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Add Control Point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>添加控制点</translation>
    </message>
    <message>
        <source>Delete Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>删除控制点</translation>
    </message>
    <message>
        <source>Duplicate Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>复制控制点</translation>
    </message>
    <message>
        <source>Activate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>启用控制点</translation>
    </message>
    <message>
        <source>Activate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>启用所有控制点</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>编组</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>取消编组</translation>
    </message>
    <message>
        <source>Rename control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>重命名控制点</translation>
    </message>
    <message>
        <source>GLOBAL ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>全局调整</translation>
    </message>
    <message>
        <source>INITIAL STATE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>初始状态</translation>
    </message>
    <message>
        <source>000 Neutral</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>000 中性</translation>
    </message>
    <message>
        <source>Last Edit Applied</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>已应用上次编辑</translation>
    </message>
    <message>
        <source>PRESET</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset name</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Parameter preset</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>参数预设</translation>
    </message>
    <message>
        <source>Restored state</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>已恢复的状态</translation>
    </message>
    <message>
        <source>Original Image</source>
        <extracomment>History entry (original_image_category)</extracomment>
        <translation>原始图像</translation>
    </message>
    <message>
        <source>COLOR FILTER</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>彩色滤镜</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>彩色滤镜</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>FILM TYPES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>胶片类型</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>预设</translation>
    </message>
    <message>
        <source>Film Sensitivity</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>胶片感光度</translation>
    </message>
    <message>
        <source>FINISHING ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>最终调整</translation>
    </message>
    <message>
        <source>Vignette Preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>晕影预设</translation>
    </message>
    <message>
        <source>Vignette</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>晕影</translation>
    </message>
    <message>
        <source>Set Vignette center</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>设置晕影中心</translation>
    </message>
    <message>
        <source>Toning preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>调色预设</translation>
    </message>
    <message>
        <source>Border Type</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>边框类型</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>边框</translation>
    </message>
    <message>
        <source>FILM GRAIN</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>胶片颗粒</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>History entry (FILM GRAIN)</extracomment>
        <translation>相机</translation>
    </message>
    <message>
        <source>MORVANE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>MORVANE</translation>
    </message>
    <message>
        <source>WHITE BALANCE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>色温</translation>
    </message>
    <message>
        <source>Deactivate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>停用控制点</translation>
    </message>
    <message>
        <source>Deactivate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>停用所有控制点</translation>
    </message>
    <message>
        <source>LEVELS AND CURVES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>色阶和曲线</translation>
    </message>
    <message>
        <source>Pick neutral color</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>选取中性色</translation>
    </message>
    <message>
        <source>On/Off switch</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>开/关切换</translation>
    </message>
    <message>
        <source>Dropper radius</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>吸管半径</translation>
    </message>
    <message>
        <source>Copy control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>拷贝控制点</translation>
    </message>
</context>
<context>
    <name>ui::image::ExifController</name>
    <message>
        <source>%1 MP</source>
        <translation>%1 百万像素</translation>
    </message>
    <message>
        <source>ISO: %1</source>
        <translation>ISO：%1</translation>
    </message>
    <message>
        <source>Camera Manufacturer: %1</source>
        <translation>相机制造商：%1</translation>
    </message>
    <message>
        <source>Camera Model: %1</source>
        <translation>相机型号：%1</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageContainerUIController</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Unable to open image</source>
        <translation>无法打开图像</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在载入…</translation>
    </message>
    <message>
        <source>The image %1 could not be prepared for editing. Please try opening another image.</source>
        <translation>无法准备编辑图像 %1。请尝试打开其他图像。</translation>
    </message>
    <message>
        <source>Good to know before working with the TIFF file</source>
        <translation>处理 TIFF 文件前须知</translation>
    </message>
    <message>
        <source>Good to know before working with the JPEG file</source>
        <translation>处理 JPEG 文件前须知</translation>
    </message>
    <message>
        <source>Since you&apos;ve imported images in TIFF format, you have the ability to resume editing later. Enable this option by clicking the checkbox next to the image information.</source>
        <translation>由于您导入的是 TIFF 格式的图像，以后可以继续编辑。请单击图像信息旁边的复选框启用此选项。</translation>
    </message>
    <message>
        <source>You&apos;ve imported at least one JPEG file. If you work with a TIFF file instead, you will have the ability to resume editing later.</source>
        <translation>您导入了至少一个 JPEG 文件。如果改用 TIFF 文件，以后可以继续编辑。</translation>
    </message>
    <message>
        <source>/en/redirect/kav4/help/non-destructive</source>
        <translation>/en/redirect/kav4/help/non-destructive</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解详情</translation>
    </message>
    <message>
        <source>JPEG or TIFF</source>
        <translation>JPEG 还是 TIFF</translation>
    </message>
    <message>
        <source>Kav Collection does not support the format or size of these images</source>
        <translation>Kav Collection 不支持这些图像的格式或大小</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在存储…</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>正在处理图像</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>正在存储图像</translation>
    </message>
    <message>
        <source>Unable to save images</source>
        <translation>无法存储图像</translation>
    </message>
    <message>
        <source>Saving %1 of %2</source>
        <translation>正在存储第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <source>Saving %* of %*</source>
        <translation>正在存储第 %* 张，共 %* 张</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or TIFF file</source>
        <translation>%1 不是 JPEG 或 TIFF 文件</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 pixels</source>
        <translation>%1 为 %2 × %3 像素；本程序可编辑的最小图像为 %4 × %4 像素</translation>
    </message>
    <message>
        <source>%1 is a TIFF of one sample per pixel (greyscale or palette colours), which this program does not edit</source>
        <translation>%1 是每像素一个样本的 TIFF（灰度或调色板颜色），本程序无法编辑</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>无法解码 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an alpha channel, which the result, RGB only, would not keep</source>
        <translation>未替换 %1：它含有 Alpha 通道，而仅含 RGB 的结果无法保留该通道</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an extra channel, which the result, RGB only, would not keep</source>
        <translation>未替换 %1：它含有额外通道，而仅含 RGB 的结果无法保留该通道</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds %2 pages, and the result would keep only the first</source>
        <translation>未替换 %1：它含有 %2 页，而结果只会保留第一页</translation>
    </message>
    <message>
        <source>%1 could not be read again to be saved: %2</source>
        <translation>无法重新读取 %1 以进行保存：%2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be saved: its full-size result could not be rendered</source>
        <translation>无法保存 %1：无法生成其全尺寸结果</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageOptions</name>
    <message>
        <source>No Compression</source>
        <translation>不压缩</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>图块</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>条带</translation>
    </message>
</context>
<context>
    <name>ui::image::ImagePreviewZoneController</name>
    <message>
        <source>Single image preview</source>
        <translation>单图预览</translation>
    </message>
    <message>
        <source>Split preview</source>
        <translation>拆分预览</translation>
    </message>
    <message>
        <source>Side-by-side preview</source>
        <translation>并排预览</translation>
    </message>
</context>
<context>
    <name>ui::image::SaveAsGuard</name>
    <message>
        <source>%1 already exists and is also open in this window, as image %2 of %3. If you replace it, it will show the new picture there and its edits will be discarded. Do you want to replace it?</source>
        <translation>%1 已存在，并且也在此窗口中打开（第 %2 张，共 %3 张）。如果替换它，那里将显示新图像，其编辑将被丢弃。是否替换？</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ui::image::UnsavedEditsGuard</name>
    <message>
        <source>The edits of %1 are not saved yet. Do you want to save them?</source>
        <translation>%1 的编辑尚未存储。是否存储？</translation>
    </message>
    <message>
        <source>The edits of these images are not saved yet: %1. Do you want to save all open images?</source>
        <translation>以下图像的编辑尚未存储：%1。是否存储所有打开的图像？</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>未存储的编辑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部存储</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不存储</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ui::image::ZoomUIController</name>
    <message>
        <source>Fit image</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Fill image</source>
        <translation>填满窗口</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>Adding a preset will replace all parameters currently applied to your image. Would you like to continue?</source>
        <translation>应用预设将替换当前应用于图像的所有参数。是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名称为空。</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; can not be used as names.</source>
        <translation>“.”和“..”不能用作名称。</translation>
    </message>
    <message>
        <source>The name is not valid text.</source>
        <translation>名称不是有效的文本。</translation>
    </message>
    <message>
        <source>Custom Preset</source>
        <translation>自定义预设</translation>
    </message>
    <message>
        <source>Enter name for new preset</source>
        <translation>输入新预设的名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save with Control Points</source>
        <translation>连同控制点一起存储</translation>
    </message>
    <message>
        <source>Are you sure you want to replace this preset?</source>
        <translation>确定要替换此预设吗？</translation>
    </message>
    <message>
        <source>Update with Control Points</source>
        <translation>连同控制点一起更新</translation>
    </message>
    <message>
        <source>The preset %1 could not be written to %2.</source>
        <translation>无法将预设 %1 写入 %2。</translation>
    </message>
    <message>
        <source>A preset named %1 already exists.</source>
        <translation>名为 %1 的预设已存在。</translation>
    </message>
    <message>
        <source>The preset %1 could not be saved in %2.</source>
        <translation>无法将预设 %1 存储到 %2。</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2. The preset keeps its name.</source>
        <translation>%2 中已存在名为 %1 的文件。预设保留原名称。</translation>
    </message>
    <message>
        <source>The preset %1 could not be renamed.</source>
        <translation>无法重命名预设 %1。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>确定要删除此预设吗？</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>无法删除文件 %1：%2</translation>
    </message>
    <message>
        <source>not a preset file (%1)</source>
        <translation>不是预设文件 (%1)</translation>
    </message>
    <message>
        <source>the preset has no name</source>
        <translation>预设没有名称</translation>
    </message>
    <message>
        <source>the preset holds no settings</source>
        <translation>预设不含任何设置</translation>
    </message>
    <message>
        <source>the preset was made for another filter than %1</source>
        <translation>该预设是为 %1 以外的滤镜创建的</translation>
    </message>
    <message>
        <source>the preset could not be stored</source>
        <translation>无法存储预设</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>以下文件未导入：</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>%1 already exists in %2. The preset was not exported.</source>
        <translation>%2 中已存在 %1。预设未导出。</translation>
    </message>
    <message>
        <source>The preset %1 could not be exported to %2.</source>
        <translation>无法将预设 %1 导出到 %2。</translation>
    </message>
    <message>
        <source>%1 could not be exported to %2.</source>
        <translation>无法将 %1 导出到 %2。</translation>
    </message>
    <message>
        <source>The folder %1 already holds these files:</source>
        <translation>文件夹 %1 中已有以下文件：</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>是否替换？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Clean Cool</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>清爽冷调</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Modern</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>现代</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>深蓝天空</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>经典</translation>
    </message>
    <message>
        <source>Faded Summer</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>褪色夏日</translation>
    </message>
    <message>
        <source>Vintage</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>复古</translation>
    </message>
    <message>
        <source>Golden Years</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>黄金岁月</translation>
    </message>
    <message>
        <source>25th Anniversary</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>25 周年</translation>
    </message>
    <message>
        <source>Jubilee Color</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>周年色彩</translation>
    </message>
    <message>
        <source>Pastel Mood</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>粉彩氛围</translation>
    </message>
    <message>
        <source>En Vogue</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>时尚</translation>
    </message>
    <message>
        <source>Old Postcard</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>旧明信片</translation>
    </message>
    <message>
        <source>Teal Evening</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>青色黄昏</translation>
    </message>
    <message>
        <source>Vivid Punch</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>鲜明冲击</translation>
    </message>
    <message>
        <source>Warm Portrait</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>暖调人像</translation>
    </message>
    <message>
        <source>Anniversary Glow</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>周年光辉</translation>
    </message>
    <message>
        <source>Concrete</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>混凝土</translation>
    </message>
    <message>
        <source>Crisp Lines</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>清晰线条</translation>
    </message>
    <message>
        <source>Darkroom Print</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>暗房印相</translation>
    </message>
    <message>
        <source>Faded Album</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>褪色相册</translation>
    </message>
    <message>
        <source>Gallery Matte</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>画廊哑光</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>颗粒街头</translation>
    </message>
    <message>
        <source>Harbor - Dusk</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>港口 – 黄昏</translation>
    </message>
    <message>
        <source>Runway Noir</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>T台黑色</translation>
    </message>
    <message>
        <source>Sepia Letters</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>棕褐色信笺</translation>
    </message>
    <message>
        <source>Silver Jubilee</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>银禧</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>使用上次的设置</translation>
    </message>
</context>
<context>
    <name>ui::window::PopupController</name>
    <message>
        <source>Unable to open the link</source>
        <translation>无法打开链接</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Copy its address and open it in a web browser:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>此计算机上没有程序能够打开该链接。请复制其地址并在网页浏览器中打开：&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
