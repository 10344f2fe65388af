<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>осталась %n минута</numerusform>
            <numerusform>осталась %n минута</numerusform>
            <numerusform>осталась %n минута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>осталась %n минута</numerusform>
            <numerusform>осталось %n минуты</numerusform>
            <numerusform>осталось %n минут</numerusform>
        </translation>
    </message>
</context>
</TS>
