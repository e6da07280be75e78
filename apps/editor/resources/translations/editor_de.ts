<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OrvantaEditor</name>
    <message>
        <source>OrvantaEditor Crash</source>
        <translation>OrvantaEditor-Absturz</translation>
    </message>
    <message>
        <source>Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.
A crash dump has been saved to:
%1

Do you want to open the crash dump folder?</source>
        <translation>Leider ist OrvantaEditor abgestürzt. Wir bitten die entstandenen Unannehmlichkeiten zu entschuldigen.
Ein Absturzabbild wurde gespeichert unter:
%1

Möchten Sie den Ordner mit dem Absturzabbild öffnen?</translation>
    </message>
</context>
<context>
    <name>OrvantaEditor::Presenter</name>
    <message>
        <source>Initializing engine...</source>
        <translation>Engine wird initialisiert...</translation>
    </message>
    <message>
        <source>Shaders Compilation... %1%</source>
        <translation>Shader-Kompilierung... %1%</translation>
    </message>
    <message>
        <source>If it&apos;s too slow, open data/configs/default.boot and change materials_loading_mode to 1.</source>
        <translation>Falls es zu langsam ist, öffnen Sie data/configs/default.boot und setzen Sie materials_loading_mode auf 1.</translation>
    </message>
    <message>
        <source>Please, don&apos;t modify &quot;auto_quit&quot; variable. Editor is responsible for shutting down the Engine.</source>
        <translation>Bitte ändern Sie die Variable „auto_quit“ nicht. Der Editor ist für das Beenden der Engine zuständig.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 2019-2026 Orvanta Technologies. All rights reserved.</source>
        <translation>%1 2019-2026 Orvanta Technologies. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Engine Start Failed</source>
        <translation>Start der Engine fehlgeschlagen</translation>
    </message>
    <message>
        <source>The engine could not be started:
%1

See the log for details:
%2</source>
        <translation>Die Engine konnte nicht gestartet werden:
%1

Einzelheiten finden Sie im Protokoll:
%2</translation>
    </message>
</context>
</TS>
