<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ui::settings::SettingsPropertyModel</name>
    <message>
        <source>Use last setting</source>
        <translation>Use last setting</translation>
    </message>
</context>
<context>
    <name>ui::common::BackgroundColorManager</name>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dark Gray</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
</context>
</TS>
