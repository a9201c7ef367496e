<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ui::preset::PresetsController</name>
    <message>
        <source>Harbor - Dusk</source>
        <translation>Hafen - Abend</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Meins</translation>
    </message>
</context>
<context>
    <name>ui::preset::PresetsModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
</TS>
