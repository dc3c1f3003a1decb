<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpViewer</name>
    <message>
        <source>How to Use the Program</source>
        <translation>Bedienung des Programms</translation>
    </message>
    <message>
        <source>How to Get Rich and Stay Rich</source>
        <translation>Wie man reich wird und bleibt</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found or read.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A personal finance planner for savings, retirement, loans, investments and net worth.</source>
        <translation>Ein Planer für die persönlichen Finanzen: Sparen, Ruhestand, Darlehen, Anlagen und Nettovermögen.</translation>
    </message>
</context>
</TS>
