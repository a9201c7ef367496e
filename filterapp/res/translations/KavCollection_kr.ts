<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>%1, major version %2</source>
        <translation>%1, 주 버전 %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Third-party software and licences</source>
        <translation>타사 소프트웨어 및 라이선스</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Border</name>
    <message>
        <source>Variation</source>
        <translation>변형</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
</context>
<context>
    <name>BurnEdge</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
</context>
<context>
    <name>ClippingButtons</name>
    <message>
        <source>Shadows</source>
        <translation>어두운 영역</translation>
    </message>
    <message>
        <source>Show/hide clipped shadows</source>
        <translation>어두운 영역 클리핑 표시/숨기기</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>밝은 영역</translation>
    </message>
    <message>
        <source>Show/hide clipped highlights</source>
        <translation>밝은 영역 클리핑 표시/숨기기</translation>
    </message>
</context>
<context>
    <name>CompareButtons</name>
    <message>
        <source>Before</source>
        <translation>보정 전</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>나란히</translation>
    </message>
</context>
<context>
    <name>ControlPointColorBox</name>
    <message>
        <source>Choose the color of the selected control points</source>
        <translation>선택한 컨트롤 포인트의 색상 선택</translation>
    </message>
    <message>
        <source>The control point&apos;s sliders cannot reach %1; the nearest color they give is %2.</source>
        <translation>컨트롤 포인트의 슬라이더로는 %1 색상을 만들 수 없습니다. 만들 수 있는 가장 가까운 색상은 %2입니다.</translation>
    </message>
</context>
<context>
    <name>ControlPointSizeSlider</name>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>ControlPointsAllSwitches</name>
    <message>
        <source>All on</source>
        <translation>모두 켜기</translation>
    </message>
    <message>
        <source>All masks</source>
        <translation>모든 마스크</translation>
    </message>
</context>
<context>
    <name>ControlPointsPanel</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>스포이드</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>HostBottomPanel</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
</context>
<context>
    <name>KavColorBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KavCorrectionController</name>
    <message>
        <source>Luminance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>휘도 선택성</translation>
    </message>
    <message>
        <source>Color Selectivity</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>색상 선택성</translation>
    </message>
    <message>
        <source>Chrominance Selectivity</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>색도 선택성</translation>
    </message>
    <message>
        <source>Brightness</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Basic Adjustments</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>기본 조정</translation>
    </message>
    <message>
        <source>Contrast</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>채도</translation>
    </message>
    <message>
        <source>Structure</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>구조</translation>
    </message>
    <message>
        <source>Shadow Adjustments</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>어두운 영역 조정</translation>
    </message>
    <message>
        <source>Warmth</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>따뜻함</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>색조</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Highlights</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>밝은 영역</translation>
    </message>
    <message>
        <source>Selective tones</source>
        <extracomment>Title of a group of sliders of Palvex 3</extracomment>
        <translation>선택적 톤</translation>
    </message>
    <message>
        <source>Midtones</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Shadows</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>어두운 영역</translation>
    </message>
    <message>
        <source>Black Point</source>
        <extracomment>Slider label of Palvex 3 (right panel, control points)</extracomment>
        <translation>검정점</translation>
    </message>
    <message>
        <source>Haze Reduction</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>안개 제거</translation>
    </message>
    <message>
        <source>Highlights Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>밝은 영역 보호</translation>
    </message>
    <message>
        <source>Shadows Protection</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>어두운 영역 보호</translation>
    </message>
    <message>
        <source>Fine Structure</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>미세 구조</translation>
    </message>
    <message>
        <source>Selective Colorization</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>선택적 색상화</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>강도</translation>
    </message>
    <message>
        <source>Grain per Pixel</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>픽셀당 그레인</translation>
    </message>
    <message>
        <source>Softness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>녹청</translation>
    </message>
    <message>
        <source>Violet</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>보라</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>크기</translation>
    </message>
    <message>
        <source>Spread</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>확산</translation>
    </message>
    <message>
        <source>Transition</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>전환</translation>
    </message>
    <message>
        <source>Variation</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>변형</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>유형</translation>
    </message>
    <message>
        <source>Shadows Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>어두운 영역 강도</translation>
    </message>
    <message>
        <source>Highlights Strength</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>밝은 영역 강도</translation>
    </message>
    <message>
        <source>Shadows Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>어두운 영역 색조</translation>
    </message>
    <message>
        <source>Highlights Hue</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>밝은 영역 색조</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>균형</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>양</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>모양</translation>
    </message>
    <message>
        <source>Brightness Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>밝기 조정</translation>
    </message>
    <message>
        <source>Dynamic Brightness</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>다이내믹 밝기</translation>
    </message>
    <message>
        <source>Contrast Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>대비 조정</translation>
    </message>
    <message>
        <source>Amplify Whites</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>흰색 강화</translation>
    </message>
    <message>
        <source>Amplify Blacks</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>검정 강화</translation>
    </message>
    <message>
        <source>Soft Contrast</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>부드러운 대비</translation>
    </message>
    <message>
        <source>Structure Adjustments</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>구조 조정</translation>
    </message>
    <message>
        <source>Tonality Protection</source>
        <extracomment>Title of a group of sliders of Quillon Pro 3</extracomment>
        <translation>톤 보호</translation>
    </message>
    <message>
        <source>Intensity</source>
        <extracomment>Slider label of Quillon Pro 3 (right panel, control points)</extracomment>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>KavCorrectionPresetsModel</name>
    <message>
        <source>Neutral</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Neutral&quot;</extracomment>
        <translation>중립</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Red&quot;</extracomment>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Orange&quot;</extracomment>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Yellow&quot;</extracomment>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Green&quot;</extracomment>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Entry of the drop-down list colorFilterPresets; an identifier: the English name is &quot;Blue&quot;</extracomment>
        <translation>파랑</translation>
    </message>
    <message>
        <source>SoftPortrait</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Soft Portrait&quot;</extracomment>
        <translation>부드러운 인물</translation>
    </message>
    <message>
        <source>Soft Portrait</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>부드러운 인물</translation>
    </message>
    <message>
        <source>HighContrast</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;High Contrast&quot;</extracomment>
        <translation>높은 대비</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>높은 대비</translation>
    </message>
    <message>
        <source>ClassicPress</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Classic Press&quot;</extracomment>
        <translation>클래식 보도사진</translation>
    </message>
    <message>
        <source>Classic Press</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>클래식 보도사진</translation>
    </message>
    <message>
        <source>Infrared</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Infrared&quot;</extracomment>
        <translation>적외선</translation>
    </message>
    <message>
        <source>Orthochromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Orthochromatic&quot;</extracomment>
        <translation>정색성</translation>
    </message>
    <message>
        <source>Panchromatic</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Panchromatic&quot;</extracomment>
        <translation>전정색성</translation>
    </message>
    <message>
        <source>FineArt</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Fine Art&quot;</extracomment>
        <translation>파인 아트</translation>
    </message>
    <message>
        <source>Fine Art</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>파인 아트</translation>
    </message>
    <message>
        <source>GrainyStreet</source>
        <extracomment>Entry of the drop-down list filmTypesPresets; an identifier: the English name is &quot;Grainy Street&quot;</extracomment>
        <translation>거친 거리</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Heading in the drop-down list filmTypesPresets</extracomment>
        <translation>거친 거리</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;None&quot;</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Top&quot;</extracomment>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;Bottom&quot;</extracomment>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>AllSoft</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All soft&quot;</extracomment>
        <translation>전체 부드럽게</translation>
    </message>
    <message>
        <source>All soft</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>전체 부드럽게</translation>
    </message>
    <message>
        <source>AllStrong</source>
        <extracomment>Entry of the drop-down list burnEdgesPresets; an identifier: the English name is &quot;All strong&quot;</extracomment>
        <translation>전체 강하게</translation>
    </message>
    <message>
        <source>All strong</source>
        <extracomment>Heading in the drop-down list burnEdgesPresets</extracomment>
        <translation>전체 강하게</translation>
    </message>
    <message>
        <source>Sepia</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Sepia&quot;</extracomment>
        <translation>세피아</translation>
    </message>
    <message>
        <source>Selenium</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Selenium&quot;</extracomment>
        <translation>셀레늄</translation>
    </message>
    <message>
        <source>Cyanotype</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Cyanotype&quot;</extracomment>
        <translation>시아노타입</translation>
    </message>
    <message>
        <source>SplitWarmCool</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Split warm/cool&quot;</extracomment>
        <translation>스플릿 토닝(웜/쿨)</translation>
    </message>
    <message>
        <source>Split warm/cool</source>
        <extracomment>Heading in the drop-down list toningPresets</extracomment>
        <translation>스플릿 토닝(웜/쿨)</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Entry of the drop-down list toningPresets; an identifier: the English name is &quot;Gold&quot;</extracomment>
        <translation>골드</translation>
    </message>
    <message>
        <source>Subtle</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Subtle&quot;</extracomment>
        <translation>약하게</translation>
    </message>
    <message>
        <source>Strong</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Strong&quot;</extracomment>
        <translation>강하게</translation>
    </message>
    <message>
        <source>Lens</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Lens&quot;</extracomment>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Entry of the drop-down list vignettePresets; an identifier: the English name is &quot;Light&quot;</extracomment>
        <translation>밝게</translation>
    </message>
</context>
<context>
    <name>KavCorrectionStringModel</name>
    <message>
        <source>Original</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>원본</translation>
    </message>
    <message>
        <source>Classic 400</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>클래식 400</translation>
    </message>
    <message>
        <source>Classic 800</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>클래식 800</translation>
    </message>
    <message>
        <source>Fine 100</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>미립자 100</translation>
    </message>
    <message>
        <source>Fine 50</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>미립자 50</translation>
    </message>
    <message>
        <source>Push 1600</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>증감 1600</translation>
    </message>
    <message>
        <source>Push 3200</source>
        <extracomment>Film grain type (drop-down list)</extracomment>
        <translation>증감 3200</translation>
    </message>
</context>
<context>
    <name>KavImageSelectionWidget</name>
    <message>
        <source>%1 of %2 images</source>
        <translation>이미지 %1/%2</translation>
    </message>
</context>
<context>
    <name>KavLevelAndCurves</name>
    <message>
        <source>Show all channels</source>
        <translation>모든 채널 표시</translation>
    </message>
    <message>
        <source>Show red channel</source>
        <translation>빨강 채널 표시</translation>
    </message>
    <message>
        <source>Show green channel</source>
        <translation>녹색 채널 표시</translation>
    </message>
    <message>
        <source>Show blue channel</source>
        <translation>파랑 채널 표시</translation>
    </message>
</context>
<context>
    <name>KavMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경 설정…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Apply Last Edit</source>
        <translation>마지막 편집 적용</translation>
    </message>
    <message>
        <source>Copy Control Points</source>
        <translation>컨트롤 포인트 복사</translation>
    </message>
    <message>
        <source>Group Control Points</source>
        <translation>컨트롤 포인트 그룹화</translation>
    </message>
    <message>
        <source>Ungroup Control Points</source>
        <translation>컨트롤 포인트 그룹 해제</translation>
    </message>
    <message>
        <source>Select All Control Points</source>
        <translation>모든 컨트롤 포인트 선택</translation>
    </message>
    <message>
        <source>Delete Control Points</source>
        <translation>컨트롤 포인트 삭제</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Preview Mode</source>
        <translation>미리 보기 모드</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>보정 후</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Split, Vertical Divider</source>
        <translation>분할, 세로 구분선</translation>
    </message>
    <message>
        <source>Split, Horizontal Divider</source>
        <translation>분할, 가로 구분선</translation>
    </message>
    <message>
        <source>Side by Side, Vertical Divider</source>
        <translation>나란히, 세로 구분선</translation>
    </message>
    <message>
        <source>Side by Side, Horizontal Divider</source>
        <translation>나란히, 가로 구분선</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Fit Image</source>
        <translation>이미지 맞추기</translation>
    </message>
    <message>
        <source>Fill Image</source>
        <translation>이미지 채우기</translation>
    </message>
    <message>
        <source>Next Background</source>
        <translation>다음 배경</translation>
    </message>
    <message>
        <source>Show or Hide Panels</source>
        <translation>패널 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Show or Hide Left Panel</source>
        <translation>왼쪽 패널 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Show or Hide Right Panel</source>
        <translation>오른쪽 패널 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>온라인 지원</translation>
    </message>
    <message>
        <source>Qel Academy</source>
        <translation>Qel Academy</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
</context>
<context>
    <name>KavMidtoneSlider</name>
    <message>
        <source>Adjust the shadows</source>
        <translation>어두운 영역 조정</translation>
    </message>
    <message>
        <source>Adjust the highlights</source>
        <translation>밝은 영역 조정</translation>
    </message>
    <message>
        <source>Adjust the mid-tones</source>
        <translation>중간 톤 조정</translation>
    </message>
</context>
<context>
    <name>KavNonDestructiveSwitch</name>
    <message>
        <source>Non-destructive</source>
        <translation>비파괴</translation>
    </message>
</context>
<context>
    <name>KavPopupWindow</name>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>LACHistoryCommand</name>
    <message>
        <source>Add curve point:</source>
        <translation>곡선 점 추가:</translation>
    </message>
    <message>
        <source>Move curve point:</source>
        <translation>곡선 점 이동:</translation>
    </message>
    <message>
        <source>Delete curve point:</source>
        <translation>곡선 점 삭제:</translation>
    </message>
    <message>
        <source>Adjust curve highlights and shadows:</source>
        <translation>곡선 밝은 영역 및 어두운 영역 조정:</translation>
    </message>
    <message>
        <source>Reset all curves</source>
        <translation>모든 곡선 재설정</translation>
    </message>
    <message>
        <source>Reset curve:</source>
        <translation>곡선 재설정:</translation>
    </message>
    <message>
        <source> channel</source>
        <translation> 채널</translation>
    </message>
</context>
<context>
    <name>LeftPanelFrame</name>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>History</source>
        <translation>작업 내역</translation>
    </message>
</context>
<context>
    <name>LevelsAndCurves</name>
    <message>
        <source>Reset Active Channel</source>
        <translation>활성 채널 재설정</translation>
    </message>
</context>
<context>
    <name>OpenImageDialog</name>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>JPEG and TIFF images (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</source>
        <translation>JPEG 및 TIFF 이미지 (*.jpg *.jpeg *.jpe *.jfif *.tif *.tiff *.JPG *.JPEG *.JPE *.JFIF *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg *.jpe *.jfif *.JPG *.JPEG *.JPE *.JFIF)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff *.TIF *.TIFF)</source>
        <translation>TIFF 이미지 (*.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
</context>
<context>
    <name>OutputOptions</name>
    <message>
        <source>TIFF compression</source>
        <translation>TIFF 압축</translation>
    </message>
    <message>
        <source>JPEG quality</source>
        <translation>JPEG 품질</translation>
    </message>
    <message>
        <source>TIFF layout</source>
        <translation>TIFF 레이아웃</translation>
    </message>
</context>
<context>
    <name>PresetNameField</name>
    <message>
        <source>This name is already taken. Please choose a different name.</source>
        <translation>이미 사용 중인 이름입니다. 다른 이름을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>PresetTile</name>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Update with the current settings</source>
        <translation>현재 설정으로 업데이트</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>PresetsPanel</name>
    <message>
        <source>Presets (%1)</source>
        <translation>사전 설정 (%1)</translation>
    </message>
    <message>
        <source>My Presets (%1)</source>
        <translation>내 사전 설정 (%1)</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>가져옴 (%1)</translation>
    </message>
    <message>
        <source>Show favorites only</source>
        <translation>즐겨찾기만 표시</translation>
    </message>
    <message>
        <source>Show recently used only</source>
        <translation>최근 사용한 항목만 표시</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>사전 설정 저장</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>사전 설정 가져오기</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>사전 설정 가져오기</translation>
    </message>
    <message>
        <source>Presets (*.json *.kp)</source>
        <translation>사전 설정 (*.json *.kp)</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>사전 설정 내보내기</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>Processing image</source>
        <translation>이미지 처리 중</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>이미지 저장 중</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Plugin has identified that the active layer is a Smart Object and will now operate as a Smart Filter. The Brush will be deactivated, and the effect will be applied to the current layer.</source>
        <translation>플러그인이 활성 레이어를 고급 개체로 인식하여 이제 고급 필터로 작동합니다. 브러시가 비활성화되고 효과는 현재 레이어에 적용됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>QtCheckForUpdate</name>
    <message>
        <source>Updating Kav Collection</source>
        <translation>Kav Collection 업데이트</translation>
    </message>
    <message>
        <source>A new version of Kav Collection is available!</source>
        <translation>Kav Collection의 새 버전을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is now available - you have %2. Would you like to download it now?</source>
        <translation>Kav Collection %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Install now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>You&apos;re up-to-date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>Kav Collection %1 is currently the newest version available.</source>
        <translation>Kav Collection %1이(가) 현재 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>Could not connect to the update server. Please try again later or check your internet connection.</source>
        <translation>업데이트 서버에 연결하지 못했습니다. 나중에 다시 시도하거나 인터넷 연결을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Global Adjustments</source>
        <translation>전체 조정</translation>
    </message>
    <message>
        <source>Levels and Curves</source>
        <translation>레벨 및 곡선</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>컨트롤 포인트</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <translation>컬러 필터</translation>
    </message>
    <message>
        <source>Film Types</source>
        <translation>필름 유형</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Finishing Adjustments</source>
        <translation>마무리 조정</translation>
    </message>
    <message>
        <source>Toning</source>
        <translation>토닝</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>비네팅</translation>
    </message>
    <message>
        <source>Burn Edges</source>
        <translation>가장자리 번</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Film Grain</source>
        <translation>필름 그레인</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>안개</translation>
    </message>
</context>
<context>
    <name>RightPanelFrame</name>
    <message>
        <source>Last Edit</source>
        <translation>마지막 편집</translation>
    </message>
</context>
<context>
    <name>RightPanelSection</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>SaveFileWindow</name>
    <message>
        <source>Save Image As</source>
        <translation>다른 이름으로 이미지 저장</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF 이미지 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>%1 cannot be saved: only JPEG (.jpg, .jpeg) and TIFF (.tif, .tiff) images can. Change the extension, or remove it to save as the file type chosen.</source>
        <translation>%1을(를) 저장할 수 없습니다: JPEG(.jpg, .jpeg) 및 TIFF(.tif, .tiff) 이미지만 저장할 수 있습니다. 확장자를 바꾸거나, 확장자를 지워 선택한 파일 형식으로 저장하세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>There is no folder %1. Type the path of a folder that exists, or a file name to save to.</source>
        <translation>%1 폴더가 없습니다. 기존 폴더의 경로나 저장할 파일 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SaveImageDialog</name>
    <message>
        <source>Save Image As</source>
        <translation>다른 이름으로 이미지 저장</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF image (*.tif *.tiff)</source>
        <translation>TIFF 이미지 (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started next.</source>
        <translation>새 언어는 프로그램을 다음에 시작할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>미리 보기 모드</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>확대/축소 수준</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>그래픽 카드 사용</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UICorrectionParameterModel</name>
    <message>
        <source>Off</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>끔</translation>
    </message>
    <message>
        <source>Type 1</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 4</translation>
    </message>
    <message>
        <source>Type 5</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 5</translation>
    </message>
    <message>
        <source>Type 6</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 6</translation>
    </message>
    <message>
        <source>Type 7</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 7</translation>
    </message>
    <message>
        <source>Type 8</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 8</translation>
    </message>
    <message>
        <source>Type 9</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 9</translation>
    </message>
    <message>
        <source>Type 10</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 10</translation>
    </message>
    <message>
        <source>Type 11</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 11</translation>
    </message>
    <message>
        <source>Type 12</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 12</translation>
    </message>
    <message>
        <source>Type 13</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 13</translation>
    </message>
    <message>
        <source>Type 14</source>
        <extracomment>Entry of a drop-down list of Quillon Pro 3</extracomment>
        <translation>유형 14</translation>
    </message>
</context>
<context>
    <name>VignetteCenter</name>
    <message>
        <source>Place Centre</source>
        <translation>중심 배치</translation>
    </message>
    <message>
        <source>Click on the image to place the centre of the vignette</source>
        <translation>이미지를 클릭하여 비네팅 중심을 배치합니다</translation>
    </message>
</context>
<context>
    <name>WhiteBalance</name>
    <message>
        <source>Pick Neutral Color</source>
        <translation>중립색 선택</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Dropper Radius</source>
        <translation>스포이드 반경</translation>
    </message>
</context>
<context>
    <name>ZoomButtons</name>
    <message>
        <source>Fit</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>배율</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>진한 회색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
</context>
<context>
    <name>ui::common::HostApplicationControl</name>
    <message>
        <source>The host did not take the brush mode (%1).</source>
        <translation>호스트 응용 프로그램이 브러시 모드를 받아들이지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>The parameters cannot be handed to the host.</source>
        <translation>매개 변수를 호스트 응용 프로그램에 전달할 수 없습니다.</translation>
    </message>
    <message>
        <source>The host did not take the parameters (%1).</source>
        <translation>호스트 응용 프로그램이 매개 변수를 받아들이지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>The host did not answer (%1).</source>
        <translation>호스트 응용 프로그램이 응답하지 않습니다(%1).</translation>
    </message>
    <message>
        <source>The result could not be rendered.</source>
        <translation>결과를 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>이미지 처리 중</translation>
    </message>
    <message>
        <source>The result could not be written to %1.</source>
        <translation>결과를 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The result cannot be handed back to %1. Save the image from the program instead.</source>
        <translation>결과를 %1(으)로 되돌릴 수 없습니다. 대신 이 프로그램에서 이미지를 저장하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The result was not handed to the host.</source>
        <translation>결과가 호스트 응용 프로그램에 전달되지 않았습니다.</translation>
    </message>
    <message>
        <source>images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>You’re modifying</source>
        <translation>편집 중:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>— 원본 위치:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>all</source>
        <translation>(모두)</translation>
    </message>
</context>
<context>
    <name>ui::common::UICommon</name>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>luminance</source>
        <translation>휘도</translation>
    </message>
</context>
<context>
    <name>ui::controlPoint::ControlPointsController</name>
    <message>
        <source>Multiple</source>
        <translation>여러 개</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>컨트롤 포인트</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Do you really want to delete all selected control points?</source>
        <translation>선택한 컨트롤 포인트를 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete now</source>
        <translation>지금 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ui::history::HistoryModel</name>
    <message>
        <source>SELECTIVE ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>선택 조정</translation>
    </message>
    <message>
        <source>Control point diameter</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 지름</translation>
    </message>
    <message>
        <source>Control point parameters</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 매개 변수</translation>
    </message>
    <message>
        <source>Move control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 이동</translation>
    </message>
    <message>
        <source>Control point color</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 색상</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Add Control Point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 추가</translation>
    </message>
    <message>
        <source>Delete Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 삭제</translation>
    </message>
    <message>
        <source>Duplicate Control Point(s)</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 복제</translation>
    </message>
    <message>
        <source>Activate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 활성화</translation>
    </message>
    <message>
        <source>Activate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>모든 컨트롤 포인트 활성화</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Rename control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 이름 바꾸기</translation>
    </message>
    <message>
        <source>GLOBAL ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>전체 조정</translation>
    </message>
    <message>
        <source>INITIAL STATE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>초기 상태</translation>
    </message>
    <message>
        <source>000 Neutral</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>000 중립</translation>
    </message>
    <message>
        <source>Last Edit Applied</source>
        <extracomment>History entry (INITIAL STATE)</extracomment>
        <translation>마지막 편집 적용됨</translation>
    </message>
    <message>
        <source>PRESET</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Preset name</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>사전 설정 이름</translation>
    </message>
    <message>
        <source>Parameter preset</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>매개 변수 사전 설정</translation>
    </message>
    <message>
        <source>Restored state</source>
        <extracomment>History entry (PRESET)</extracomment>
        <translation>복원된 상태</translation>
    </message>
    <message>
        <source>Original Image</source>
        <extracomment>History entry (original_image_category)</extracomment>
        <translation>원본 이미지</translation>
    </message>
    <message>
        <source>COLOR FILTER</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>컬러 필터</translation>
    </message>
    <message>
        <source>Color Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>컬러 필터</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>History entry (COLOR FILTER)</extracomment>
        <translation>필터</translation>
    </message>
    <message>
        <source>FILM TYPES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>필름 유형</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Film Sensitivity</source>
        <extracomment>History entry (FILM TYPES)</extracomment>
        <translation>필름 감도</translation>
    </message>
    <message>
        <source>FINISHING ADJUSTMENTS</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>마무리 조정</translation>
    </message>
    <message>
        <source>Vignette Preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>비네팅 사전 설정</translation>
    </message>
    <message>
        <source>Vignette</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>비네팅</translation>
    </message>
    <message>
        <source>Set Vignette center</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>비네팅 중심 설정</translation>
    </message>
    <message>
        <source>Toning preset</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>토닝 사전 설정</translation>
    </message>
    <message>
        <source>Border Type</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>테두리 유형</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>History entry (FINISHING ADJUSTMENTS)</extracomment>
        <translation>테두리</translation>
    </message>
    <message>
        <source>FILM GRAIN</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>필름 그레인</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>History entry (FILM GRAIN)</extracomment>
        <translation>카메라</translation>
    </message>
    <message>
        <source>MORVANE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>MORVANE</translation>
    </message>
    <message>
        <source>WHITE BALANCE</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Deactivate control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 비활성화</translation>
    </message>
    <message>
        <source>Deactivate all control points</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>모든 컨트롤 포인트 비활성화</translation>
    </message>
    <message>
        <source>LEVELS AND CURVES</source>
        <extracomment>Heading of a group of history entries</extracomment>
        <translation>레벨 및 곡선</translation>
    </message>
    <message>
        <source>Pick neutral color</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>중립색 선택</translation>
    </message>
    <message>
        <source>On/Off switch</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>켜기/끄기 전환</translation>
    </message>
    <message>
        <source>Dropper radius</source>
        <extracomment>History entry (WHITE BALANCE)</extracomment>
        <translation>스포이드 반경</translation>
    </message>
    <message>
        <source>Copy control point</source>
        <extracomment>History entry (SELECTIVE ADJUSTMENTS)</extracomment>
        <translation>컨트롤 포인트 복사</translation>
    </message>
</context>
<context>
    <name>ui::image::ExifController</name>
    <message>
        <source>%1 MP</source>
        <translation>%1MP</translation>
    </message>
    <message>
        <source>ISO: %1</source>
        <translation>ISO: %1</translation>
    </message>
    <message>
        <source>Camera Manufacturer: %1</source>
        <translation>카메라 제조업체: %1</translation>
    </message>
    <message>
        <source>Camera Model: %1</source>
        <translation>카메라 모델: %1</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageContainerUIController</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Unable to open image</source>
        <translation>이미지를 열 수 없음</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>The image %1 could not be prepared for editing. Please try opening another image.</source>
        <translation>이미지 %1을(를) 편집할 준비를 하지 못했습니다. 다른 이미지를 열어 보십시오.</translation>
    </message>
    <message>
        <source>Good to know before working with the TIFF file</source>
        <translation>TIFF 파일로 작업하기 전에 알아 두기</translation>
    </message>
    <message>
        <source>Good to know before working with the JPEG file</source>
        <translation>JPEG 파일로 작업하기 전에 알아 두기</translation>
    </message>
    <message>
        <source>Since you&apos;ve imported images in TIFF format, you have the ability to resume editing later. Enable this option by clicking the checkbox next to the image information.</source>
        <translation>TIFF 형식의 이미지를 가져왔으므로 나중에 편집을 다시 시작할 수 있습니다. 이미지 정보 옆의 확인란을 클릭하여 이 옵션을 사용하십시오.</translation>
    </message>
    <message>
        <source>You&apos;ve imported at least one JPEG file. If you work with a TIFF file instead, you will have the ability to resume editing later.</source>
        <translation>JPEG 파일을 하나 이상 가져왔습니다. 대신 TIFF 파일로 작업하면 나중에 편집을 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>/en/redirect/kav4/help/non-destructive</source>
        <translation>/en/redirect/kav4/help/non-destructive</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>JPEG or TIFF</source>
        <translation>JPEG 또는 TIFF</translation>
    </message>
    <message>
        <source>Kav Collection does not support the format or size of these images</source>
        <translation>Kav Collection에서 지원하지 않는 이미지 형식 또는 크기</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Processing image</source>
        <translation>이미지 처리 중</translation>
    </message>
    <message>
        <source>Saving image</source>
        <translation>이미지 저장 중</translation>
    </message>
    <message>
        <source>Unable to save images</source>
        <translation>이미지를 저장할 수 없음</translation>
    </message>
    <message>
        <source>Saving %1 of %2</source>
        <translation>저장 중(%1/%2)</translation>
    </message>
    <message>
        <source>Saving %* of %*</source>
        <translation>저장 중(%*/%*)</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or TIFF file</source>
        <translation>%1은(는) JPEG 또는 TIFF 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 pixels</source>
        <translation>%1은(는) %2 × %3 픽셀입니다. 이 프로그램이 편집하는 가장 작은 이미지는 %4 × %4 픽셀입니다</translation>
    </message>
    <message>
        <source>%1 is a TIFF of one sample per pixel (greyscale or palette colours), which this program does not edit</source>
        <translation>%1은(는) 픽셀당 샘플이 하나인 TIFF(회색조 또는 팔레트 색상)이므로 이 프로그램에서 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 could not be decoded: %2</source>
        <translation>%1을(를) 디코딩할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an alpha channel, which the result, RGB only, would not keep</source>
        <translation>%1을(를) 바꾸지 않았습니다: 알파 채널이 있으며, RGB만 있는 결과에는 이 채널이 유지되지 않습니다</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds an extra channel, which the result, RGB only, would not keep</source>
        <translation>%1을(를) 바꾸지 않았습니다: 추가 채널이 있으며, RGB만 있는 결과에는 이 채널이 유지되지 않습니다</translation>
    </message>
    <message>
        <source>%1 was not replaced: it holds %2 pages, and the result would keep only the first</source>
        <translation>%1을(를) 바꾸지 않았습니다: %2페이지가 있으며, 결과에는 첫 페이지만 유지됩니다</translation>
    </message>
    <message>
        <source>%1 could not be read again to be saved: %2</source>
        <translation>저장하기 위해 %1을(를) 다시 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: its full-size result could not be rendered</source>
        <translation>%1을(를) 저장할 수 없습니다: 전체 크기 결과를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ui::image::ImageOptions</name>
    <message>
        <source>No Compression</source>
        <translation>압축 안 함</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>스트립</translation>
    </message>
</context>
<context>
    <name>ui::image::ImagePreviewZoneController</name>
    <message>
        <source>Single image preview</source>
        <translation>단일 이미지 미리 보기</translation>
    </message>
    <message>
        <source>Split preview</source>
        <translation>분할 미리 보기</translation>
    </message>
    <message>
        <source>Side-by-side preview</source>
        <translation>나란히 미리 보기</translation>
    </message>
</context>
<context>
    <name>ui::image::SaveAsGuard</name>
    <message>
        <source>%1 already exists and is also open in this window, as image %2 of %3. If you replace it, it will show the new picture there and its edits will be discarded. Do you want to replace it?</source>
        <translation>%1이(가) 이미 있으며 이 창에서도 이미지 %2/%3(으)로 열려 있습니다. 바꾸면 그곳에 새 이미지가 표시되고 해당 편집 내용은 삭제됩니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>파일 바꾸기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ui::image::UnsavedEditsGuard</name>
    <message>
        <source>The edits of %1 are not saved yet. Do you want to save them?</source>
        <translation>%1의 편집 내용이 아직 저장되지 않았습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The edits of these images are not saved yet: %1. Do you want to save all open images?</source>
        <translation>다음 이미지의 편집 내용이 아직 저장되지 않았습니다: %1. 열려 있는 모든 이미지를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Unsaved Edits</source>
        <translation>저장되지 않은 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ui::image::ZoomUIController</name>
    <message>
        <source>Fit image</source>
        <translation>이미지 맞추기</translation>
    </message>
    <message>
        <source>Fill image</source>
        <translation>이미지 채우기</translation>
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
        <translation>경고</translation>
    </message>
    <message>
        <source>Adding a preset will replace all parameters currently applied to your image. Would you like to continue?</source>
        <translation>사전 설정을 추가하면 현재 이미지에 적용된 모든 매개 변수가 대체됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; can not be used as names.</source>
        <translation>&quot;.&quot; 및 &quot;..&quot;은 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The name is not valid text.</source>
        <translation>이름이 올바른 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>Custom Preset</source>
        <translation>사용자 지정 사전 설정</translation>
    </message>
    <message>
        <source>Enter name for new preset</source>
        <translation>새 사전 설정의 이름 입력</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save with Control Points</source>
        <translation>컨트롤 포인트와 함께 저장</translation>
    </message>
    <message>
        <source>Are you sure you want to replace this preset?</source>
        <translation>이 사전 설정을 대체하시겠습니까?</translation>
    </message>
    <message>
        <source>Update with Control Points</source>
        <translation>컨트롤 포인트와 함께 업데이트</translation>
    </message>
    <message>
        <source>The preset %1 could not be written to %2.</source>
        <translation>사전 설정 %1을(를) %2에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A preset named %1 already exists.</source>
        <translation>%1(이)라는 사전 설정이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The preset %1 could not be saved in %2.</source>
        <translation>사전 설정 %1을(를) %2에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>사전 설정 이름 바꾸기</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2. The preset keeps its name.</source>
        <translation>%2에 %1(이)라는 파일이 이미 있습니다. 사전 설정의 이름은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The preset %1 could not be renamed.</source>
        <translation>사전 설정 %1의 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>이 사전 설정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>사전 설정 삭제</translation>
    </message>
    <message>
        <source>The file %1 could not be removed: %2</source>
        <translation>파일 %1을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>not a preset file (%1)</source>
        <translation>사전 설정 파일이 아님(%1)</translation>
    </message>
    <message>
        <source>the preset has no name</source>
        <translation>사전 설정에 이름이 없음</translation>
    </message>
    <message>
        <source>the preset holds no settings</source>
        <translation>사전 설정에 설정이 없음</translation>
    </message>
    <message>
        <source>the preset was made for another filter than %1</source>
        <translation>%1이(가) 아닌 다른 필터용 사전 설정임</translation>
    </message>
    <message>
        <source>the preset could not be stored</source>
        <translation>사전 설정을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>사전 설정 가져오기</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>다음 파일을 가져오지 못했습니다:</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>사전 설정 내보내기</translation>
    </message>
    <message>
        <source>%1 already exists in %2. The preset was not exported.</source>
        <translation>%2에 %1이(가) 이미 있습니다. 사전 설정을 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The preset %1 could not be exported to %2.</source>
        <translation>사전 설정 %1을(를) %2(으)로 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be exported to %2.</source>
        <translation>%1을(를) %2(으)로 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 already holds these files:</source>
        <translation>%1 폴더에 다음 파일이 이미 있습니다:</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>대체하시겠습니까?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>대체</translation>
    </message>
    <message>
        <source>Clean Cool</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>깨끗한 쿨톤</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>모두</translation>
    </message>
    <message>
        <source>Modern</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>모던</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>짙푸른 하늘</translation>
    </message>
    <message>
        <source>Classic</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Faded Summer</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>바랜 여름</translation>
    </message>
    <message>
        <source>Vintage</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>빈티지</translation>
    </message>
    <message>
        <source>Golden Years</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>황금기</translation>
    </message>
    <message>
        <source>25th Anniversary</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>25주년</translation>
    </message>
    <message>
        <source>Jubilee Color</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>기념 컬러</translation>
    </message>
    <message>
        <source>Pastel Mood</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>파스텔 무드</translation>
    </message>
    <message>
        <source>En Vogue</source>
        <extracomment>Category of built-in presets (the presets panel&apos;s list)</extracomment>
        <translation>트렌디</translation>
    </message>
    <message>
        <source>Old Postcard</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>오래된 엽서</translation>
    </message>
    <message>
        <source>Teal Evening</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>청록빛 저녁</translation>
    </message>
    <message>
        <source>Vivid Punch</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>비비드 펀치</translation>
    </message>
    <message>
        <source>Warm Portrait</source>
        <extracomment>Name of a built-in preset of Palvex 3</extracomment>
        <translation>따뜻한 인물</translation>
    </message>
    <message>
        <source>Anniversary Glow</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>기념일의 빛</translation>
    </message>
    <message>
        <source>Concrete</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>콘크리트</translation>
    </message>
    <message>
        <source>Crisp Lines</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>선명한 선</translation>
    </message>
    <message>
        <source>Darkroom Print</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>암실 인화</translation>
    </message>
    <message>
        <source>Faded Album</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>바랜 앨범</translation>
    </message>
    <message>
        <source>Gallery Matte</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>갤러리 매트</translation>
    </message>
    <message>
        <source>Grainy Street</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>거친 거리</translation>
    </message>
    <message>
        <source>Harbor - Dusk</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>항구 – 해질녘</translation>
    </message>
    <message>
        <source>Runway Noir</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>런웨이 누아르</translation>
    </message>
    <message>
        <source>Sepia Letters</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>세피아 편지</translation>
    </message>
    <message>
        <source>Silver Jubilee</source>
        <extracomment>Name of a built-in preset of Quillon Pro 3</extracomment>
        <translation>실버 주빌리</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
</context>
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>마지막 설정 사용</translation>
    </message>
</context>
<context>
    <name>ui::window::PopupController</name>
    <message>
        <source>Unable to open the link</source>
        <translation>링크를 열 수 없음</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Copy its address and open it in a web browser:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>이 컴퓨터에서 링크를 열 수 있는 프로그램이 없습니다. 주소를 복사하여 웹 브라우저에서 여십시오:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
