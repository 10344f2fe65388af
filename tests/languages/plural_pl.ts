<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>została %n minuta</numerusform>
            <numerusform>została %n minuta</numerusform>
            <numerusform>została %n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>została %n minuta</numerusform>
            <numerusform>zostały %n minuty</numerusform>
            <numerusform>zostało %n minut</numerusform>
        </translation>
    </message>
</context>
</TS>
