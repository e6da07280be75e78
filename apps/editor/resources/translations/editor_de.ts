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
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Build Folder is not empty. All the files it contains will be deleted permanently.
Are you sure you want to continue?</source>
        <translation>Der Build-Ordner ist nicht leer. Alle darin enthaltenen Dateien werden endgültig gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The build&apos;s output folder will be deleted with everything in it, hidden files included:
%1</source>
        <translation>Der Ausgabeordner des Builds wird mit seinem gesamten Inhalt gelöscht, versteckte Dateien eingeschlossen:
%1</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Welt speichern</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>Die aktuelle Welt enthält ungespeicherte Änderungen.
Möchten Sie sie vor dem Exportieren des Projekts speichern?</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>Die aktuelle Welt enthält ungespeicherte Änderungen.
Möchten Sie sie vor dem Zusammenstellen des Projekts speichern?</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projekt bereits geöffnet</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor (process %2).

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>Das Projekt „%1“ ist bereits in einem anderen Editor geöffnet (Prozess %2).

Schließen Sie zuerst diesen Editor: Zwei Editoren an einem Projekt würden gegenseitig ihre Dateien überschreiben.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor.

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>Das Projekt „%1“ ist bereits in einem anderen Editor geöffnet.

Schließen Sie zuerst diesen Editor: Zwei Editoren an einem Projekt würden gegenseitig ihre Dateien überschreiben.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>The desktop could not open a file manager. The location is:</source>
        <translation>Die Arbeitsumgebung konnte keinen Dateimanager öffnen. Der Ort ist:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The desktop has no application to open this file. The file is:</source>
        <translation>Die Arbeitsumgebung hat kein Programm, um diese Datei zu öffnen. Die Datei ist:</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>The desktop could not open a web browser. The link is:</source>
        <translation>Die Arbeitsumgebung konnte keinen Webbrowser öffnen. Der Link ist:</translation>
    </message>
</context>
<context>
    <name>LightBakingWidget</name>
    <message>
        <source>Bake Settings</source>
        <translation>Backeinstellungen</translation>
    </message>
    <message>
        <source>Fixed by the engine for every bake.</source>
        <translation>Von der Engine für jeden Backvorgang festgelegt.</translation>
    </message>
    <message>
        <source>Rays per vertex</source>
        <translation>Strahlen pro Vertex</translation>
    </message>
    <message>
        <source>Vertices per frame</source>
        <translation>Vertices pro Frame</translation>
    </message>
</context>
<context>
    <name>as::AssetListPresenter</name>
    <message>
        <source>Replace Asset Links</source>
        <translation>Asset-Verknüpfungen ersetzen</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
</context>
<context>
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>Kein SDK verfügbar, und die angeforderte Genauigkeit (%1) entspricht nicht der aktuellen (%2).</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>Das SDK enthält keine Engine mit %1-Genauigkeit (%2 existiert nicht).</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>VR-Headsets werden unter Linux nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>Laufzeitdateien, auf die nichts verweist: %1 entfernt. Begleitdateien ohne ihre Laufzeitdatei: %2 entfernt.</translation>
    </message>
</context>
<context>
    <name>MaterialGraph::MatGraphDocument</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 at byte %3.</source>
        <translation>„%1“ ist beschädigt: %2 bei Byte %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no material graph.</source>
        <translation>„%1“ enthält keinen Materialgraphen.</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>Nothing was read from &quot;%1&quot;, so nothing is written.</source>
        <translation>Aus „%1“ wurde nichts gelesen, daher wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read any more, so nothing is written.</source>
        <translation>„%1“ kann nicht mehr gelesen werden, daher wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>Datei %1 kann nicht geschrieben werden. Datenträger voll?</translation>
    </message>
</context>
<context>
    <name>MaterialEditor::MatGraphWindow</name>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Grundfarbe</translation>
    </message>
    <message>
        <source>Albedo Texture</source>
        <translation>Albedo-Textur</translation>
    </message>
    <message>
        <source>UV Scale</source>
        <translation>UV-Skalierung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Missing assets, kept as the graph names them: %1</source>
        <translation>Fehlende Assets, so beibehalten, wie der Graph sie nennt: %1</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>Materialgraph</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save them before closing?</source>
        <translation>„%1“ hat ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EngineViewportWindow</name>
    <message>
        <source>Engine Viewport</source>
        <translation>Engine-Viewport</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Can&apos;t save track
</source>
        <translation>Spur kann nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>Can&apos;t load track
</source>
        <translation>Spur kann nicht geladen werden
</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker - %1</source>
        <translation>Tracker - %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Clear tracks?</source>
        <translation>Spuren leeren?</translation>
    </message>
</context>
<context>
    <name>Impostors::GrabberTool</name>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material and node need the base material &quot;%1&quot;, which the project&apos;s data lacks.</source>
        <translation>Die Atlanten des Impostors sind gespeichert, aber sein Material und sein Knoten brauchen das Basismaterial „%1“, das in den Daten des Projekts fehlt.</translation>
    </message>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material &quot;%1&quot; could not be made from &quot;%2&quot;.</source>
        <translation>Die Atlanten des Impostors sind gespeichert, aber sein Material „%1“ konnte nicht aus „%2“ erstellt werden.</translation>
    </message>
</context>
</TS>
