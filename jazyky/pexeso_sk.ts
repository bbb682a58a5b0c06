<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Pristupnost</name>
    <message numerus="yes">
        <source>Čas %n sekúnd, bez limitu.</source>
        <translation>
            <numerusform>Čas %n sekunda, bez limitu.</numerusform>
            <numerusform>Čas %n sekundy, bez limitu.</numerusform>
            <numerusform>Čas %n sekúnd, bez limitu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zostáva %n párov.</source>
        <translation>
            <numerusform>Zostáva %n pár.</numerusform>
            <numerusform>Zostávajú %n páry.</numerusform>
            <numerusform>Zostáva %n párov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TVlastneFotky</name>
    <message numerus="yes">
        <source>%n obrázkov</source>
        <translation>
            <numerusform>%n obrázok</numerusform>
            <numerusform>%n obrázky</numerusform>
            <numerusform>%n obrázkov</numerusform>
        </translation>
    </message>
</context>
</TS>
