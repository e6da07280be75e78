<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About ORVANTA 2</source>
        <translation>Über ORVANTA 2</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;Notices, terms, and conditions pertaining to third-party software&lt;/p&gt;&lt;p&gt;are located at &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and incorporated by reference herein.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;Hinweise, Bestimmungen und Bedingungen zu Software von Drittanbietern&lt;/p&gt;&lt;p&gt;finden Sie unter &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;und sind durch Verweis Bestandteil dieses Dokuments.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The engine team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;The editor team&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The tools team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Contributors&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The project leads&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The release coordinators&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Quality Assurance&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The test team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Builds&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The build team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D Assets&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The art team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;GUI Design&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The design team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Documentation&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The documentation team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Special Thanks To:&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Everyone who tried the early builds&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;3rd-Party Libraries&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Programmierung&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Engine-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Das Editor-Team&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Weitere Programmierung&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Tools-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Mitwirkende&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Projektleitung&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Die Projektleiter&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Weitere Projektleitung&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Die Release-Koordinatoren&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Qualitätssicherung&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Test-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Builds&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Build-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D-Assets&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Art-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;GUI-Design&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Design-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Dokumentation&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Das Dokumentations-Team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Besonderer Dank an:&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Alle, die die frühen Builds ausprobiert haben&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;Bibliotheken von Drittanbietern&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;https://orvanta.example/&quot;&gt;&lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;orvanta.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;https://orvanta.example/&quot;&gt;&lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;orvanta.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AssetWidget</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Select Asset</source>
        <translation>Asset auswählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Fehlt (%1)</translation>
    </message>
</context>
<context>
    <name>BinaryLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (GUI).</source>
        <translation>Launcher-Dateien werden vorbereitet (GUI).</translation>
    </message>
</context>
<context>
    <name>BitMaskDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Physik-Schnittprüfung</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittprüfung</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>Schallverdeckung</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested configuration (%1) is not equal to current (%2).</source>
        <translation>Das SDK ist nicht verfügbar, und die angeforderte Konfiguration (%1) entspricht nicht der aktuellen (%2).</translation>
    </message>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>Das SDK ist nicht verfügbar, und die angeforderte Genauigkeit (%1) entspricht nicht der aktuellen (%2).</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>Das SDK enthält keine Engine mit %1-Genauigkeit (%2 existiert nicht).</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>VR-Headsets werden unter Linux nicht unterstützt.</translation>
    </message>
    <message>
        <source>[Build Tool] Data path is empty!</source>
        <translation>[Build Tool] Der Datenpfad ist leer!</translation>
    </message>
    <message>
        <source>VR Mode</source>
        <translation>VR-Modus</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Video-Debug</translation>
    </message>
    <message>
        <source>Please set the Project Name.</source>
        <translation>Bitte legen Sie den Projektnamen fest.</translation>
    </message>
    <message>
        <source>Please set the Build Folder.</source>
        <translation>Bitte legen Sie den Build-Ordner fest.</translation>
    </message>
    <message>
        <source>[Build Tool] The Development configuration can use Debug or Development binaries.</source>
        <translation>[Build Tool] Die Development-Konfiguration kann Debug- oder Development-Binärdateien verwenden.</translation>
    </message>
    <message>
        <source>[Build Tool] The Release configuration can use only Release binaries.</source>
        <translation>[Build Tool] Die Release-Konfiguration kann nur Release-Binärdateien verwenden.</translation>
    </message>
    <message>
        <source>SDK is not available and the requested binary (%1) is not equal to current (%2).</source>
        <translation>Das SDK ist nicht verfügbar, und die angeforderte Binärdatei (%1) entspricht nicht der aktuellen (%2).</translation>
    </message>
    <message>
        <source>[Internal error] There is no any application file.</source>
        <translation>[Interner Fehler] Es gibt keine Anwendungsdatei.</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>The application file is empty.</source>
        <translation>Es ist keine Anwendungsdatei angegeben.</translation>
    </message>
    <message>
        <source>The application file doesn&apos;t exist (%1).</source>
        <translation>Die Anwendungsdatei existiert nicht (%1).</translation>
    </message>
    <message>
        <source>%1
Please set a valid executable file (%2).</source>
        <translation>%1
Bitte legen Sie eine gültige ausführbare Datei fest (%2).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The Project Name is the name of the build&apos;s folder: it cannot be &quot;.&quot; or &quot;..&quot; or contain &quot;/&quot; or &quot;\&quot;.
Please set another Project Name.</source>
        <translation>Der Projektname ist der Name des Build-Ordners: Er darf nicht „.“ oder „..“ lauten und weder „/“ noch „\“ enthalten.
Bitte legen Sie einen anderen Projektnamen fest.</translation>
    </message>
    <message>
        <source>The Build Folder must be an absolute path.
Please choose another location.</source>
        <translation>Der Build-Ordner muss ein absoluter Pfad sein.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) is a symbolic link, and a build empties its output folder first: it would empty the folder the link points to.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) ist ein symbolischer Link, und ein Build leert zuerst seinen Ausgabeordner: Geleert würde der Ordner, auf den der Link zeigt.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) is the file system root or holds the home folder, and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) ist das Wurzelverzeichnis des Dateisystems oder enthält den Home-Ordner, und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a folder of the system (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) ist ein Systemordner (%2) oder liegt darin, und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a private folder of home (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) ist ein privater Ordner im Home-Ordner (%2) oder liegt darin, und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>Der Build-Ordner darf weder der aktuelle Datenordner noch einer seiner Unterordner sein.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the project folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) überschneidet sich mit dem Projektordner (%2), und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the data directory (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) überschneidet sich mit dem Datenordner (%2), und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the engine binaries folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) überschneidet sich mit dem Ordner der Engine-Binärdateien (%2), und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the SDK folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Der Ausgabeordner (%1) überschneidet sich mit dem SDK-Ordner (%2), und ein Build leert zuerst seinen Ausgabeordner.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
</context>
<context>
    <name>CSBuilder</name>
    <message>
        <source>C# project compilation.</source>
        <translation>C#-Projekt wird kompiliert.</translation>
    </message>
    <message>
        <source>[Build Tool] C# manager did not finish compiling after %1 rounds.</source>
        <translation>[Build Tool] Der C#-Manager hat das Kompilieren nach %1 Durchläufen nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>[Build Tool] </source>
        <translation>[Build Tool] </translation>
    </message>
    <message>
        <source>[Build Tool] C# manager has some unexpected errors.</source>
        <translation>[Build Tool] Beim C#-Manager sind unerwartete Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>CSharpFilesSource</name>
    <message>
        <source>Preparing C# binaries.</source>
        <translation>C#-Binärdateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] Internal error: no runtime identifier for the target system (%1).</source>
        <translation>[Build Tool] Interner Fehler: keine Runtime-Kennung für das Zielsystem (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] Benötigte Datei nicht gefunden (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] The C# output folder must be an absolute path (%1).</source>
        <translation>[Build Tool] Der C#-Ausgabeordner muss ein absoluter Pfad sein (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Main CS executable file not found.</source>
        <translation>[Build Tool] Ausführbare C#-Hauptdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read .csproj file (%1).</source>
        <translation>[Build Tool] Die .csproj-Datei (%1) kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file doesn&apos;t contain the key Project-&gt;PropertyGroup-&gt;AssemblyName for the requested configuration - (%1).</source>
        <translation>[Build Tool] Die .csproj-Datei enthält den Schlüssel Project-&gt;PropertyGroup-&gt;AssemblyName für die angeforderte Konfiguration nicht - (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy .csproj file.</source>
        <translation>[Build Tool] Die .csproj-Datei kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Building C# binaries.</source>
        <translation>C#-Binärdateien werden gebaut.</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed. Internal error: folder cannot be renamed.</source>
        <translation>[Build Tool] CS-Veröffentlichung fehlgeschlagen. Interner Fehler: Ordner kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed: the .NET tool left no publish folder (%1).</source>
        <translation>[Build Tool] CS-Veröffentlichung fehlgeschlagen: Das .NET-Tool hat keinen Publish-Ordner hinterlassen (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed.</source>
        <translation>[Build Tool] CS-Veröffentlichung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[Build Tool] C# publishing was cancelled: the .NET tool was stopped.</source>
        <translation>[Build Tool] C#-Veröffentlichung abgebrochen: Das .NET-Tool wurde gestoppt.</translation>
    </message>
    <message>
        <source>[Build Tool] The .NET tool could not be started (%1): %2.</source>
        <translation>[Build Tool] Das .NET-Tool konnte nicht gestartet werden (%1): %2.</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains unknown configuration parameters - (%1).</source>
        <translation>[Build Tool] Die .csproj-Datei enthält unbekannte Konfigurationsparameter - (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains wrong configuration parameters - %1.</source>
        <translation>[Build Tool] Die .csproj-Datei enthält falsche Konfigurationsparameter - %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Console command</source>
        <translation>Konsolenbefehl</translation>
    </message>
</context>
<context>
    <name>ContentFileGuids</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>Asset-Abhängigkeiten werden gesucht.</translation>
    </message>
    <message>
        <source>Analyzing asset dependencies.</source>
        <translation>Asset-Abhängigkeiten werden analysiert.</translation>
    </message>
</context>
<context>
    <name>ContentFilesSource</name>
    <message>
        <source>[Build Tool] The project&apos;s own guids.db (%1) is left out: the build writes its own.</source>
        <translation>[Build Tool] Die projekteigene guids.db (%1) wird ausgelassen: Der Build schreibt seine eigene.</translation>
    </message>
    <message>
        <source>Preparing content files.</source>
        <translation>Content-Dateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot open %1.</source>
        <translation>[Build Tool] %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (boot config).</source>
        <translation>[Build Tool] Temporäre Datei (Boot-Konfiguration) kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot prepare the boot configuration: the editor is shutting down.</source>
        <translation>[Build Tool] Die Boot-Konfiguration kann nicht vorbereitet werden: Der Editor wird beendet.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot read %1.</source>
        <translation>[Build Tool] %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>[Build Tool] [Internal error] BootConfig::save.</source>
        <translation>[Build Tool] [Interner Fehler] BootConfig::save.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (guids db).</source>
        <translation>[Build Tool] Temporäre Datei (GUID-Datenbank) kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>CopyingHandler</name>
    <message>
        <source>[Build Tool] Target (%1) of the file (%2) leaves the build folder; the file is skipped.</source>
        <translation>[Build Tool] Das Ziel (%1) der Datei (%2) liegt außerhalb des Build-Ordners; die Datei wird übersprungen.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t write package (%1): %2.</source>
        <translation>[Build Tool] Paket (%1) kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t create directory (%1).</source>
        <translation>[Build Tool] Ordner (%1) kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Copying - (%1)</source>
        <translation>Kopieren - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy file from (%1) to (%2).</source>
        <translation>[Build Tool] Datei kann nicht von (%1) nach (%2) kopiert werden.</translation>
    </message>
    <message>
        <source>Packing - (%1)</source>
        <translation>Packen - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t open %1 file.</source>
        <translation>[Build Tool] Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t pack file (%1) to package (%2).</source>
        <translation>[Build Tool] Datei (%1) kann nicht in das Paket (%2) gepackt werden.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read %1 file.</source>
        <translation>[Build Tool] Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>[Build Tool] %1 file(s) could not be written to the build.</source>
        <translation>[Build Tool] %1 Datei(en) konnten nicht in den Build geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CreateNodesAction</name>
    <message>
        <source>Create Nodes</source>
        <translation>Nodes erstellen</translation>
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
    <message>
        <source>Select Track</source>
        <translation>Spur auswählen</translation>
    </message>
    <message>
        <source>Save Track</source>
        <translation>Spur speichern</translation>
    </message>
    <message>
        <source>Tracks (*.track)</source>
        <translation>Spuren (*.track)</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
</context>
<context>
    <name>EditorStopper</name>
    <message>
        <source>Pausing Editor modules.</source>
        <translation>Editor-Module werden angehalten.</translation>
    </message>
</context>
<context>
    <name>EngineFilesSource</name>
    <message>
        <source>Preparing Engine files.</source>
        <translation>Engine-Dateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] Benötigte Datei nicht gefunden (%1).</translation>
    </message>
</context>
<context>
    <name>EngineInfo</name>
    <message>
        <source>[Build Tool] EngineInfo. Cannot detect a build configuration</source>
        <translation>[Build Tool] EngineInfo. Build-Konfiguration kann nicht erkannt werden</translation>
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
    <name>Executor</name>
    <message>
        <source>Post-processing...</source>
        <translation>Nachbearbeitung...</translation>
    </message>
</context>
<context>
    <name>ExtraEngineFilesSource</name>
    <message>
        <source>Preparing additional Engine files.</source>
        <translation>Zusätzliche Engine-Dateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] File doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] Datei existiert nicht (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Video API (Direct X) is not available for Linux.</source>
        <translation>[Build Tool] Die Video-API (DirectX) ist unter Linux nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>DISCORD</source>
        <translation>DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with ORVANTA enthusiasts and the development team. Discuss in real-time what’s important for you.</source>
        <translation>Der schnellste Weg, mit ORVANTA-Begeisterten und dem Entwicklungsteam in Kontakt zu kommen. Besprechen Sie in Echtzeit, was Ihnen wichtig ist.</translation>
    </message>
    <message>
        <source>Open ORVANTA&apos;s official Discord channel</source>
        <translation>Offiziellen Discord-Kanal von ORVANTA öffnen</translation>
    </message>
    <message>
        <source>GETTING STARTED</source>
        <translation>ERSTE SCHRITTE</translation>
    </message>
    <message>
        <source>First time with ORVANTA? Start learning about its capabilities, terminology, and project workflow here.</source>
        <translation>Zum ersten Mal mit ORVANTA? Lernen Sie hier seine Möglichkeiten, Begriffe und den Projekt-Workflow kennen.</translation>
    </message>
    <message>
        <source>Read our &lt;b&gt;Getting Started&lt;/b&gt; section in our online documentation</source>
        <translation>Lesen Sie den Abschnitt &lt;b&gt;Erste Schritte&lt;/b&gt; in unserer Online-Dokumentation</translation>
    </message>
    <message>
        <source>VIDEO TUTORIALS</source>
        <translation>VIDEO-TUTORIALS</translation>
    </message>
    <message>
        <source>Learn ORVANTA from UI to content optimization by watching our video tutorials.</source>
        <translation>Lernen Sie ORVANTA von der Oberfläche bis zur Content-Optimierung mit unseren Video-Tutorials kennen.</translation>
    </message>
    <message>
        <source>Watch our video tutorials on Youtube</source>
        <translation>Unsere Video-Tutorials auf YouTube ansehen</translation>
    </message>
    <message>
        <source>ONLINE DOCS</source>
        <translation>ONLINE-DOKU</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within ORVANTA.</source>
        <translation>Unsere gründliche und gut gegliederte Dokumentation deckt alle Bereiche der Entwicklung mit ORVANTA ab.</translation>
    </message>
    <message>
        <source>Read the latest online documentation at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>Lesen Sie die aktuelle Online-Dokumentation unter &lt;b&gt;help.orvanta.example&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <source>Stuck on something? Ask the ORVANTA community on our user forum for advice.</source>
        <translation>Kommen Sie nicht weiter? Fragen Sie die ORVANTA-Community in unserem Benutzerforum um Rat.</translation>
    </message>
    <message>
        <source>Visit the user forum at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>Besuchen Sie das Benutzerforum unter &lt;b&gt;help.orvanta.example&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show this at startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>You&apos;ve changed language settings, please restart OrvantaEditor to apply your changes!</source>
        <translation>Sie haben die Spracheinstellung geändert. Bitte starten Sie OrvantaEditor neu, damit die Änderung wirksam wird.</translation>
    </message>
</context>
<context>
    <name>ImpostorGrabberWindow</name>
    <message>
        <source>Final Image</source>
        <translation>Endbild</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the final image (model as is) for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt das Endbild (das Modell, wie es ist) für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the final image name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen des Endbilds.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Albedo</source>
        <translation>Albedo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the albedo texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt die Albedo-Textur für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the albedo texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Albedo-Textur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the normals texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Normal-Textur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the shading texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt die Shading-Textur für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the shading texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Shading-Textur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Baked AO</source>
        <translation>Gebackene AO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the baked AO texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt die gebackene AO-Textur für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the baked ambient occlusion texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Textur mit gebackener Ambient Occlusion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation>SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the SSAO texture (not ray-traced SSAO)  for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt die SSAO-Textur (nicht das raytracing-basierte SSAO) für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the SSAO (not ray-traced SSAO) texture name.&lt;/p&gt;&lt;p&gt;The SSAO texture stores the screen-space ambient occlusion of the grabbed views.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der SSAO-Textur (nicht das raytracing-basierte SSAO).&lt;/p&gt;&lt;p&gt;Die SSAO-Textur speichert die Screen-Space Ambient Occlusion der aufgenommenen Ansichten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Translucence</source>
        <translation>Transluzenz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the translucence texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erzeugt die Transluzenz-Textur für den Impostor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the translucence texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Transluzenz-Textur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if the depth texture should be generated for the impostor.&lt;/p&gt;&lt;p&gt;The depth texture lets the impostor&apos;s surface meet the ground and other objects at the right distance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legt fest, ob die Tiefentextur für den Impostor erzeugt wird.&lt;/p&gt;&lt;p&gt;Mit der Tiefentextur trifft die Oberfläche des Impostors im richtigen Abstand auf den Boden und andere Objekte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the depth texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Tiefentextur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Opacity Lerp Map</source>
        <translation>Opacity-Lerp-Map</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if an additional texture should be generated for the impostor. This texture is used for smooth linear interpolation when the camera rotates around the object avoiding abrupt switching between the sprites.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legt fest, ob eine zusätzliche Textur für den Impostor erzeugt wird. Sie dient der weichen linearen Interpolation, wenn die Kamera um das Objekt kreist, und vermeidet abruptes Umschalten zwischen den Sprites.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the opacity lerp map name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Postfix für den Namen der Opacity-Lerp-Map.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>With SSAO</source>
        <translation>Mit SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture stores color values multiplied by the SSAO coefficient.&lt;/p&gt;&lt;p&gt;Makes it possible to improve the relief effect of the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Albedo-Textur speichert Farbwerte, multipliziert mit dem SSAO-Koeffizienten.&lt;/p&gt;&lt;p&gt;So lässt sich die Reliefwirkung des Impostors verstärken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Without SSAO</source>
        <translation>Ohne SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture simply stores color values from the albedo buffer.&lt;/p&gt;&lt;p&gt;When selected, generated impostors look brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Albedo-Textur speichert einfach die Farbwerte aus dem Albedo-Puffer.&lt;/p&gt;&lt;p&gt;Damit erzeugte Impostors wirken heller.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Vegetation</source>
        <translation>Für Vegetation</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture will look rounded (i.e. it differs from the normal data stored in the normal buffer).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Normal-Textur wirkt abgerundet (sie weicht also von den Normalendaten im Normal-Puffer ab).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Other Objects</source>
        <translation>Für andere Objekte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture simply stores values from the normal buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Normal-Textur speichert einfach die Werte aus dem Normal-Puffer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture stores information on vegetation translucence. It imitates translucency of a tree crown at the edges.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Transluzenz-Textur speichert Informationen zur Transluzenz der Vegetation. Sie ahmt die Lichtdurchlässigkeit einer Baumkrone an den Rändern nach.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture simply stores data from the translucence buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die aufgenommene Transluzenz-Textur speichert einfach die Daten aus dem Transluzenz-Puffer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Impostors Creator</source>
        <translation>Impostor-Ersteller</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create impostor for the selected object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impostor für das ausgewählte Objekt erstellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file format</source>
        <translation>Texturdateiformat</translation>
    </message>
    <message>
        <source>&lt;p&gt;Resolution of the grabbed texture.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auflösung der aufgenommenen Textur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates horizontally around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anzahl der Frames, die in die Impostor-Textur aufgenommen werden, wenn die Kamera horizontal um das Objekt kreist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of samples per pixel used for supersampling.&lt;/p&gt;&lt;p&gt;Higher values give smoother edges and take longer to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anzahl der Samples pro Pixel für das Supersampling.&lt;/p&gt;&lt;p&gt;Höhere Werte ergeben glattere Kanten, die Aufnahme dauert aber länger.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates vertically around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anzahl der Frames, die in die Impostor-Textur aufgenommen werden, wenn die Kamera vertikal um das Objekt kreist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aspect ratio (width/height) of the grabbed textures.&lt;/p&gt;&lt;p&gt;Fit it to the object&apos;s shape to use the texture&apos;s pixels best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Seitenverhältnis (Breite/Höhe) der aufgenommenen Texturen.&lt;/p&gt;&lt;p&gt;Passen Sie es an die Form des Objekts an, um die Pixel der Textur bestmöglich zu nutzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Texture padding.&lt;/p&gt;&lt;p&gt;The recommended value is &lt;b&gt;256&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Textur-Padding.&lt;/p&gt;&lt;p&gt;Der empfohlene Wert ist &lt;b&gt;256&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Phi</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>Theta</source>
        <translation>Theta</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverh.</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>Impostor-Ersteller</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>Der Name „%1“ darf kein „/“, „\“ oder „..“ enthalten.</translation>
    </message>
    <message>
        <source>Grabbing Impostor Textures...</source>
        <translation>Impostor-Texturen werden aufgenommen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The impostor of &quot;%1&quot; could not be created: the node has nothing to grab.</source>
        <translation>Der Impostor von „%1“ konnte nicht erstellt werden: Der Node hat nichts, was aufgenommen werden kann.</translation>
    </message>
    <message>
        <source>Select one node to create its impostor.</source>
        <translation>Wählen Sie einen Node aus, um seinen Impostor zu erstellen.</translation>
    </message>
    <message>
        <source>The selected node has no size to grab.</source>
        <translation>Der ausgewählte Node hat keine Größe, die aufgenommen werden kann.</translation>
    </message>
    <message>
        <source>Tick at least one texture.</source>
        <translation>Wählen Sie mindestens eine Textur aus.</translation>
    </message>
    <message>
        <source>The resolution is too small for this Phi, Theta and Aspect: a view would be under one pixel.</source>
        <translation>Die Auflösung ist für diese Werte von Phi, Theta und Seitenverhältnis zu klein: Eine Ansicht wäre kleiner als ein Pixel.</translation>
    </message>
    <message>
        <source>The supersampled views would be larger than 16384 pixels: lower the resolution or the supersampling.</source>
        <translation>Die Ansichten mit Supersampling wären größer als 16384 Pixel: Verringern Sie die Auflösung oder das Supersampling.</translation>
    </message>
    <message>
        <source>A postfix may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: &quot;%1&quot;.</source>
        <translation>Ein Postfix darf kein „/“, „\“ oder „..“ enthalten: „%1“.</translation>
    </message>
</context>
<context>
    <name>Impostors::GrabberTool</name>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material and node need the base material &quot;%1&quot;, which the project&apos;s data lacks.</source>
        <translation>Die Atlanten des Impostors sind gespeichert, aber sein Material und sein Node brauchen das Basismaterial „%1“, das in den Daten des Projekts fehlt.</translation>
    </message>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material &quot;%1&quot; could not be made from &quot;%2&quot;.</source>
        <translation>Die Atlanten des Impostors sind gespeichert, aber sein Material „%1“ konnte nicht aus „%2“ erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Surface Name</source>
        <translation>Surface-Name</translation>
    </message>
    <message>
        <source>Mesh Name</source>
        <translation>Mesh-Name</translation>
    </message>
    <message>
        <source>World Node</source>
        <translation>Welt-Node</translation>
    </message>
    <message>
        <source>Mesh Instances</source>
        <translation>Mesh-Instanzen</translation>
    </message>
    <message>
        <source>Polygons Per Surface</source>
        <translation>Polygone pro Surface</translation>
    </message>
    <message>
        <source>Viewport Polygons</source>
        <translation>Viewport-Polygone</translation>
    </message>
    <message>
        <source>Shadow Polygons</source>
        <translation>Schatten-Polygone</translation>
    </message>
    <message>
        <source>Reflection Polygons</source>
        <translation>Reflexions-Polygone</translation>
    </message>
    <message>
        <source>Sum Polygons</source>
        <translation>Polygone gesamt</translation>
    </message>
    <message>
        <source>Min Visibility</source>
        <translation>Min. Sichtbarkeit</translation>
    </message>
    <message>
        <source>Max Visibility</source>
        <translation>Max. Sichtbarkeit</translation>
    </message>
    <message>
        <source>Min Fade</source>
        <translation>Min. Fade</translation>
    </message>
    <message>
        <source>Max Fade</source>
        <translation>Max. Fade</translation>
    </message>
    <message>
        <source>Min Parent</source>
        <translation>Min. Parent</translation>
    </message>
    <message>
        <source>Max Parent</source>
        <translation>Max. Parent</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittprüfung</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Physik-Schnittprüfung</translation>
    </message>
    <message>
        <source>Lightmap</source>
        <translation>Lightmap</translation>
    </message>
    <message>
        <source>Custom Surface Texture</source>
        <translation>Eigene Surface-Textur</translation>
    </message>
    <message>
        <source>Lighting Mode</source>
        <translation>Beleuchtungsmodus</translation>
    </message>
    <message>
        <source>Cast Omni And Proj Shadows</source>
        <translation>Wirft Omni- und Proj-Schatten</translation>
    </message>
    <message>
        <source>Cast World Shadows</source>
        <translation>Wirft Weltschatten</translation>
    </message>
    <message>
        <source>Cast Environment Probe Shadows</source>
        <translation>Wirft Environment-Probe-Schatten</translation>
    </message>
    <message>
        <source>VRAM Size</source>
        <translation>VRAM-Größe</translation>
    </message>
    <message>
        <source>RAM Size</source>
        <translation>RAM-Größe</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Größe auf Datenträger</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>DIPs</translation>
    </message>
    <message>
        <source>Sum Dips</source>
        <translation>DIPs gesamt</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>LightBakingTool::ProgressWidget</name>
    <message>
        <source>Stop Baking</source>
        <translation>Backen stoppen</translation>
    </message>
    <message>
        <source>Baking Lighting</source>
        <translation>Licht wird gebacken</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
    <message>
        <source>Light Baking</source>
        <translation>Licht backen</translation>
    </message>
    <message>
        <source>Baking: %1%</source>
        <translation>Backen: %1%</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>Backen stoppen</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>Licht backen</translation>
    </message>
</context>
<context>
    <name>LightMeterMaxIntensityWidget</name>
    <message>
        <source>Light Meter Max</source>
        <translation>Lichtmesser max.</translation>
    </message>
    <message>
        <source>Readings at this value show red, above it white. A white surface in full light reads %1.</source>
        <translation>Messwerte in dieser Höhe erscheinen rot, darüber weiß. Eine weiße Fläche in vollem Licht ergibt %1.</translation>
    </message>
</context>
<context>
    <name>MainExeFilesSource</name>
    <message>
        <source>Preparing main executable file.</source>
        <translation>Hauptprogrammdatei wird vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] Required file doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] Benötigte Datei existiert nicht (%1).</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Welt speichern</translation>
    </message>
    <message>
        <source>Close World</source>
        <translation>Welt schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Asset Browser</source>
        <translation>Asset-Browser</translation>
    </message>
    <message>
        <source>World Hierarchy</source>
        <translation>Welthierarchie</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Editor Viewport</source>
        <translation>Editor-Viewport</translation>
    </message>
    <message>
        <source>Engine Viewport</source>
        <translation>Engine-Viewport</translation>
    </message>
    <message>
        <source>Reset Windows Layout</source>
        <translation>Fensterlayout zurücksetzen</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Build erstellen</translation>
    </message>
    <message>
        <source>Asset Cleaner</source>
        <translation>Asset-Bereinigung</translation>
    </message>
    <message>
        <source>Content Profiler</source>
        <translation>Content-Profiler</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <source>Light Baking</source>
        <translation>Licht backen</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>Impostor-Ersteller</translation>
    </message>
    <message>
        <source>Randomizer</source>
        <translation>Randomizer</translation>
    </message>
    <message>
        <source>Video Grabber</source>
        <translation>Video-Grabber</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MaterialEditor::MatGraphWindow</name>
    <message>
        <source>Nodes</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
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
        <translation>Node %1</translation>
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
    <name>MeshAnimationsWidget</name>
    <message>
        <source>Mesh Animation - %1</source>
        <translation>Mesh-Animation - %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Frame %1 von %2</translation>
    </message>
    <message>
        <source>No frames</source>
        <translation>Keine Frames</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>NodeFields</name>
    <message>
        <source>A node needs a name.</source>
        <translation>Ein Node braucht einen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>A scale of 0 is not allowed.</source>
        <translation>Eine Skalierung von 0 ist nicht zulässig.</translation>
    </message>
</context>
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
        <translation>Leider ist OrvantaEditor abgestürzt. Wir bitten, die entstandenen Unannehmlichkeiten zu entschuldigen.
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
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>Die aktuelle Welt enthält ungespeicherte Änderungen.
Möchten Sie sie vor dem Exportieren des Projekts speichern?</translation>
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
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Welt erstellen</translation>
    </message>
    <message>
        <source>Create Landscape Layer Map</source>
        <translation>Landscape-Layer-Map erstellen</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>Materialgraph</translation>
    </message>
    <message>
        <source>Material Subgraph</source>
        <translation>Material-Subgraph</translation>
    </message>
    <message>
        <source>Create Material</source>
        <translation>Material erstellen</translation>
    </message>
    <message>
        <source>Inherit From Base Material</source>
        <translation>Von Basismaterial ableiten</translation>
    </message>
    <message>
        <source>Create Code</source>
        <translation>Code erstellen</translation>
    </message>
    <message>
        <source>C# Component</source>
        <translation>C#-Komponente</translation>
    </message>
    <message>
        <source>Base Material</source>
        <translation>Basismaterial</translation>
    </message>
    <message>
        <source>Decal</source>
        <translation>Decal</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opak</translation>
    </message>
    <message>
        <source>Opaque Tessellated</source>
        <translation>Opak, tesselliert</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Transparent Tessellated</source>
        <translation>Transparent, tesselliert</translation>
    </message>
    <message>
        <source>Unlit</source>
        <translation>Unlit</translation>
    </message>
    <message>
        <source>Unlit Tessellated</source>
        <translation>Unlit, tesselliert</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Custom Post</source>
        <translation>Custom Post</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;. Will use the default cache directory: &quot;%2&quot;.</source>
        <translation>Der Cache-Ordner ist nicht beschreibbar: „%1“. Stattdessen wird der Standard-Cache-Ordner verwendet: „%2“.</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;.</source>
        <translation>Der Cache-Ordner ist nicht beschreibbar: „%1“.</translation>
    </message>
    <message>
        <source>Assets Using This One</source>
        <translation>Assets, die dieses verwenden</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Welt-Nodes, die dieses verwenden</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>Verwendete Assets</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Die Assets in Ihrem Projekt werden analysiert. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>There are no selected assets.</source>
        <translation>Es sind keine Assets ausgewählt.</translation>
    </message>
    <message>
        <source>Select Asset To Replace</source>
        <translation>Asset zum Ersetzen auswählen</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Asset-Verknüpfungen ersetzen</translation>
    </message>
    <message>
        <source>Selected asset(s) will be permanently replaced in all other assets using them in this project.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Die ausgewählten Assets werden in allen anderen Assets dieses Projekts, die sie verwenden, dauerhaft ersetzt.
Möchten Sie wirklich fortfahren?
Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Replacing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Assets in Ihrem Projekt werden ersetzt. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>A property with the specified name (%1) already exists in the project. Please try setting another name.</source>
        <translation>Eine Property mit dem angegebenen Namen (%1) existiert im Projekt bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Can&apos;t rename C# Component. The name (%1) is invalid. Please try setting another name.</source>
        <translation>Die C#-Komponente kann nicht umbenannt werden. Der Name (%1) ist ungültig. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Project Migration Failed</source>
        <translation>Projektmigration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initializing material graphs...</source>
        <translation>Materialgraphen werden initialisiert...</translation>
    </message>
    <message>
        <source>Initializing assets...</source>
        <translation>Assets werden initialisiert...</translation>
    </message>
    <message>
        <source>Initializing assets... %2%</source>
        <translation>Assets werden initialisiert... %2%</translation>
    </message>
    <message>
        <source>Initializing auxiliary systems...</source>
        <translation>Hilfssysteme werden initialisiert...</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>Paket importieren</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
    <message>
        <source>Trovehall Package History</source>
        <translation>Trovehall-Paketverlauf</translation>
    </message>
    <message>
        <source>Precompile All Shaders</source>
        <translation>Alle Shader vorkompilieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet die erzwungene Kompilierung aller Shader Ihres Projekts ein und aus.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNUNG!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Für eine optimale und stabile Performance ist der Shader-Cache nötig. Wird die Cache-Erzeugung abgeschaltet, kommt es zur Laufzeit zu zahlreichen Rucklern!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance-Messungen ohne vollständig erzeugten Shader-Cache sind sinnlos!&lt;/p&gt;&lt;p&gt;Sie können diese Option vorübergehend abschalten, sollten sie aber unbedingt wieder einschalten, bevor Sie den finalen Build an Ihre Kunden übergeben. Denken Sie daran: Der Shader-Cache wird nur einmal erzeugt, ein bereits im Cache liegender Shader wird nicht erneut kompiliert.&lt;/p&gt;&lt;p&gt;Sie können die zusätzliche Erzeugung des Shader-Caches auch beim Erstellen des finalen Builds über das Werkzeug &lt;b&gt;Build erstellen&lt;/b&gt; einschalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>Editor-Plugin-Manager</translation>
    </message>
    <message>
        <source>Project build successful</source>
        <translation>Projekt-Build erfolgreich</translation>
    </message>
    <message>
        <source>Failed to build your project</source>
        <translation>Build des Projekts fehlgeschlagen</translation>
    </message>
    <message>
        <source>All your C# components were built successfully.</source>
        <translation>Alle Ihre C#-Komponenten wurden erfolgreich gebaut.</translation>
    </message>
    <message>
        <source>Errors were detected while building some of your C# components. Click this message for details.</source>
        <translation>Beim Bauen einiger Ihrer C#-Komponenten sind Fehler aufgetreten. Klicken Sie auf diese Meldung, um Einzelheiten zu sehen.</translation>
    </message>
    <message>
        <source>Failed to create destination folder</source>
        <translation>Zielordner konnte nicht erstellt werden</translation>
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
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Welt speichern</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>Die aktuelle Welt enthält ungespeicherte Änderungen.
Möchten Sie sie speichern, bevor das Projekt zusammengestellt wird?</translation>
    </message>
</context>
<context>
    <name>OutputDirRemover</name>
    <message>
        <source>Removing build output directory.</source>
        <translation>Ausgabeordner des Builds wird entfernt.</translation>
    </message>
</context>
<context>
    <name>PluginFilesSource</name>
    <message>
        <source>Preparing plugin files.</source>
        <translation>Plugin-Dateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin (%1) is skipped: its name or folder would leave the build folder.</source>
        <translation>[Build Tool] Plugin (%1) wird übersprungen: Sein Name oder Ordner läge außerhalb des Build-Ordners.</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin file not found (%1).</source>
        <translation>[Build Tool] Plugin-Datei nicht gefunden (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin dependency file not found (%1).</source>
        <translation>[Build Tool] Abhängigkeitsdatei des Plugins nicht gefunden (%1).</translation>
    </message>
</context>
<context>
    <name>PrecompileAllShadersPopupWidget</name>
    <message>
        <source>Turn Off Shaders Precompilation</source>
        <translation>Shader-Vorkompilierung abschalten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet die erzwungene Kompilierung aller Shader Ihres Projekts ein und aus.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNUNG!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Für eine optimale und stabile Performance ist der Shader-Cache nötig. Wird die Cache-Erzeugung abgeschaltet, kommt es zur Laufzeit zu zahlreichen Rucklern!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance-Messungen ohne vollständig erzeugten Shader-Cache sind sinnlos!&lt;/p&gt;&lt;p&gt;Sie können diese Option vorübergehend abschalten, sollten sie aber unbedingt wieder einschalten, bevor Sie den finalen Build an Ihre Kunden übergeben. Denken Sie daran: Der Shader-Cache wird nur einmal erzeugt, ein bereits im Cache liegender Shader wird nicht erneut kompiliert.&lt;/p&gt;&lt;p&gt;Sie können die zusätzliche Erzeugung des Shader-Caches auch beim Erstellen des finalen Builds über das Werkzeug &lt;b&gt;Build erstellen&lt;/b&gt; einschalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Compiling shaders:</source>
        <translation>Shader werden kompiliert:</translation>
    </message>
    <message>
        <source>Current material:</source>
        <translation>Aktuelles Material:</translation>
    </message>
    <message>
        <source>1 material remaining</source>
        <translation>Noch 1 Material</translation>
    </message>
    <message numerus="yes">
        <source>%n materials remaining</source>
        <translation>
            <numerusform>Noch %n Material</numerusform>
            <numerusform>Noch %n Materialien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrecompileShaders</name>
    <message>
        <source>Create Materials - %1%.</source>
        <translation>Materialien erstellen - %1%.</translation>
    </message>
    <message>
        <source>Shaders compilation - %1%.</source>
        <translation>Shader-Kompilierung - %1%.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>The launcher configuration (%1) cannot be read: %2.</source>
        <translation>Die Launcher-Konfiguration (%1) kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The application cannot be started: %1.</source>
        <translation>Die Anwendung kann nicht gestartet werden: %1.</translation>
    </message>
</context>
<context>
    <name>QToolBar</name>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>RandomizerWidget</name>
    <message>
        <source>Randomizer</source>
        <translation>Randomizer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Versatz entlang der X-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Versatz entlang der Y-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Versatz entlang der Z-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Versatz entlang der X-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Versatz entlang der Y-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Versatz entlang der Z-Achse für die ausgewählten Nodes, in Einheiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Rotationswinkel um die X-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Rotationswinkel um die Y-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Rotationswinkel um die Z-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximale Rotation um die X-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximale Rotation um die Y-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximale Rotation um die Z-Achse für die ausgewählten Nodes, in Grad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>&lt;p&gt;To downscale  selected nodes, specify values in range &lt;b&gt;[0;1)&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um die ausgewählten Nodes zu verkleinern, geben Sie Werte im Bereich &lt;b&gt;[0;1)&lt;/b&gt; an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Skalierungsfaktor entlang der X-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Skalierungsfaktor entlang der Y-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimaler Skalierungsfaktor entlang der Z-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Skalierungsfaktor entlang der X-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Skalierungsfaktor entlang der Y-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximaler Skalierungsfaktor entlang der Z-Achse für die ausgewählten Nodes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Uniform scale</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles uniform scale on and off.&lt;/p&gt;&lt;p&gt;When enabled a single scaling factor range will be used for all axes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet gleichmäßiges Skalieren ein und aus.&lt;/p&gt;&lt;p&gt;Ist es eingeschaltet, gilt ein einziger Bereich für den Skalierungsfaktor für alle Achsen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Place Nodes as NodeReference</source>
        <translation>Nodes als NodeReference platzieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles adding the specified nodes as &lt;em&gt;NodeReferences&lt;/em&gt; to the scene on and off.&lt;/p&gt;&lt;p&gt;When disabled, the replaced nodes will change their types to the types of the replacing nodes stored in the &lt;b&gt;*.node&lt;/b&gt; files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet ein und aus, ob die angegebenen Nodes als &lt;em&gt;NodeReferences&lt;/em&gt; in die Szene eingefügt werden.&lt;/p&gt;&lt;p&gt;Ist es ausgeschaltet, übernehmen die ersetzten Nodes die Typen der ersetzenden Nodes, die in den &lt;b&gt;*.node&lt;/b&gt;-Dateien gespeichert sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new &lt;b&gt;*.node&lt;/b&gt; or &lt;b&gt;*. mesh&lt;/b&gt; file to be used to replace selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine neue &lt;b&gt;*.node&lt;/b&gt;- oder &lt;b&gt;*. mesh&lt;/b&gt;-Datei hinzufügen, durch die ausgewählte Nodes ersetzt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Replace selected nodes with the ones taken randomly from the list above, having ther transformation parameters set randomly according to specified ranges for translation, rotation and scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die ausgewählten Nodes durch zufällig aus der obigen Liste gewählte ersetzen; deren Transformationsparameter werden zufällig innerhalb der angegebenen Bereiche für Versatz, Rotation und Skalierung gesetzt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveNodesAction</name>
    <message>
        <source>Delete Nodes</source>
        <translation>Nodes löschen</translation>
    </message>
</context>
<context>
    <name>RenameNodesAction</name>
    <message>
        <source>Rename Nodes</source>
        <translation>Nodes umbenennen</translation>
    </message>
</context>
<context>
    <name>ReparentNodesAction</name>
    <message>
        <source>Reparent Nodes</source>
        <translation>Nodes neu zuordnen</translation>
    </message>
</context>
<context>
    <name>ResettableWidget</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ScriptLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (script).</source>
        <translation>Launcher-Dateien werden vorbereitet (Skript).</translation>
    </message>
</context>
<context>
    <name>SelectionAction</name>
    <message>
        <source>Change Selection</source>
        <translation>Auswahl ändern</translation>
    </message>
</context>
<context>
    <name>SetNodeTransformAction</name>
    <message>
        <source>Transform Nodes</source>
        <translation>Nodes transformieren</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show tool-tips</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message>
        <source>txt, csv, json</source>
        <translation>txt, csv, json</translation>
    </message>
    <message>
        <source>Extensions of your own plain-text files; they are searched for asset references.</source>
        <translation>Endungen Ihrer eigenen Textdateien; sie werden nach Asset-Verweisen durchsucht.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>User text file extensions</source>
        <translation>Endungen eigener Textdateien</translation>
    </message>
    <message>
        <source>Restart the editor to use the new interface language.</source>
        <translation>Starten Sie den Editor neu, um die neue Sprache der Oberfläche zu verwenden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file extension: use letters, digits, &apos;_&apos; and &apos;-&apos; only.</source>
        <translation>„%1“ ist keine Dateiendung: Verwenden Sie nur Buchstaben, Ziffern, „_“ und „-“.</translation>
    </message>
</context>
<context>
    <name>ShadersCompilationPopupWidget</name>
    <message>
        <source>Compiling Shaders</source>
        <translation>Shader werden kompiliert</translation>
    </message>
</context>
<context>
    <name>SoundFilesSource</name>
    <message>
        <source>Preparing a sound library.</source>
        <translation>Sound-Bibliothek wird vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] File not found (%1).</source>
        <translation>[Build Tool] Datei nicht gefunden (%1).</translation>
    </message>
</context>
<context>
    <name>TextureScreenDensityWidget</name>
    <message>
        <source>Texels per unit</source>
        <translation>Texel pro Einheit</translation>
    </message>
    <message>
        <source>No texture</source>
        <translation>Keine Textur</translation>
    </message>
</context>
<context>
    <name>ThumbnailsGenerationPopupWidget</name>
    <message>
        <source>Thumbnails Generation</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Current Asset:</source>
        <translation>Aktuelles Asset:</translation>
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
    <name>UserFilesSource</name>
    <message>
        <source>Preparing user files.</source>
        <translation>Benutzerdateien werden vorbereitet.</translation>
    </message>
    <message>
        <source>[Build Tool] The copy rule from (%1) to (%2) is skipped: its target leaves the build folder.</source>
        <translation>[Build Tool] Die Kopierregel von (%1) nach (%2) wird übersprungen: Ihr Ziel liegt außerhalb des Build-Ordners.</translation>
    </message>
    <message>
        <source>[Build Tool] No files will be copied from this path (%1).</source>
        <translation>[Build Tool] Aus diesem Pfad (%1) werden keine Dateien kopiert.</translation>
    </message>
    <message>
        <source>[Build Tool] Path (and/or wildcard) not recognized (%1).</source>
        <translation>[Build Tool] Pfad (und/oder Wildcard) nicht erkannt (%1).</translation>
    </message>
</context>
<context>
    <name>VideoGrabberController</name>
    <message>
        <source>Error grabbing sequence: the track&apos;s length or unit time is not valid</source>
        <translation>Fehler beim Aufnehmen der Sequenz: Die Länge oder die Zeiteinheit der Spur ist ungültig</translation>
    </message>
    <message>
        <source>Error grabbing sequence: track not specified</source>
        <translation>Fehler beim Aufnehmen der Sequenz: Keine Spur angegeben</translation>
    </message>
    <message>
        <source>Error grabbing sequence: failed to load track &quot;%1&quot;</source>
        <translation>Fehler beim Aufnehmen der Sequenz: Spur „%1“ konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>VideoGrabberForm</name>
    <message>
        <source>Video Grabber</source>
        <translation>Video-Grabber</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a single screenshot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einen einzelnen Screenshot aufnehmen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a sequence of screenshots with the specified FPS according to the loaded &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Folge von Screenshots mit der angegebenen FPS-Rate gemäß der geladenen &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt;-Datei aufnehmen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Frame rate of the track animation to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bildrate der aufzunehmenden Spuranimation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>30.0</source>
        <translation>30.0</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to a &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pfad zu einer &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt;-Datei.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracker file</source>
        <translation>Tracker-Datei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>&lt;p&gt;Camera, the viewport of which should be captured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kamera, deren Viewport aufgenommen werden soll.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update the list of available cameras.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Liste der verfügbaren Kameras aktualisieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warm up of the video grabber: the number of frames to skip before capturing the viewport.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aufwärmphase des Video-Grabbers: Anzahl der Frames, die vor der Aufnahme des Viewports übersprungen werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Output width.</source>
        <translation>Ausgabebreite.</translation>
    </message>
    <message>
        <source>1920</source>
        <translation>1920</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Output height.</source>
        <translation>Ausgabehöhe.</translation>
    </message>
    <message>
        <source>1080</source>
        <translation>1080</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset to the current viewport resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf die aktuelle Viewport-Auflösung zurücksetzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Anti-Aliasing</translation>
    </message>
    <message>
        <source>&lt;p&gt;Anti-aliasing mode for the output image.&lt;/p&gt;
&lt;p&gt;The image is captured with the output resolution multiplied by the specified value (by 2 or 4) and then it is resized to the initial output resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anti-Aliasing-Modus für das Ausgabebild.&lt;/p&gt;
&lt;p&gt;Das Bild wird in der mit dem angegebenen Wert (2 oder 4) multiplizierten Ausgabeauflösung aufgenommen und dann auf die ursprüngliche Ausgabeauflösung skaliert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Output Files</source>
        <translation>Ausgabedateien</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Destination folder.</source>
        <translation>Zielordner.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>tga</source>
        <translation>tga</translation>
    </message>
    <message>
        <source>png</source>
        <translation>png</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>jpg</translation>
    </message>
    <message>
        <source>psd</source>
        <translation>psd</translation>
    </message>
    <message>
        <source>exr</source>
        <translation>exr</translation>
    </message>
    <message>
        <source>dds 8bit</source>
        <translation>dds 8 Bit</translation>
    </message>
    <message>
        <source>dds 10bit</source>
        <translation>dds 10 Bit</translation>
    </message>
    <message>
        <source>dds 16bit</source>
        <translation>dds 16 Bit</translation>
    </message>
    <message>
        <source>8 bit per channel</source>
        <translation>8 Bit pro Kanal</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles capturing of the transparent background of the scene on and off.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet die Aufnahme des transparenten Szenenhintergrunds ein und aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Background alpha mask</source>
        <translation>Alpha-Maske für Hintergrund</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>16 bit per channel</source>
        <translation>16 Bit pro Kanal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation>Datei kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Resolution settings are very high and driver can crash during capturing.</source>
        <translation>Die Auflösung ist sehr hoch eingestellt; der Treiber kann während der Aufnahme abstürzen.</translation>
    </message>
    <message>
        <source>Proceed anyway?</source>
        <translation>Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Sequence saved</source>
        <translation>Sequenz gespeichert</translation>
    </message>
    <message>
        <source>File saved: %1</source>
        <translation>Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>Save path</source>
        <translation>Speicherpfad</translation>
    </message>
</context>
<context>
    <name>VideoGrabberProgress</name>
    <message>
        <source>OrvantaEditor</source>
        <translation>OrvantaEditor</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Grabbing...</source>
        <translation>Aufnahme läuft...</translation>
    </message>
    <message>
        <source>%1 / %2 frames</source>
        <translation>%1 / %2 Frames</translation>
    </message>
</context>
<context>
    <name>VideoGrabberState</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can&apos;t find &quot;%1&quot; player</source>
        <translation>Player „%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ViewportManager</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>Debug-Ansicht</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>Schattiert</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Lichtmesser</translation>
    </message>
    <message>
        <source>Texture Density</source>
        <translation>Texturdichte</translation>
    </message>
    <message>
        <source>Texture Density, Close Up</source>
        <translation>Texturdichte, Nahansicht</translation>
    </message>
    <message>
        <source>Scene Viewport</source>
        <translation>Szenen-Viewport</translation>
    </message>
    <message>
        <source>Scene Viewport %1</source>
        <translation>Szenen-Viewport %1</translation>
    </message>
</context>
<context>
    <name>ViewportWindowScene</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>WindowsDefenderDisabler</name>
    <message>
        <source>Editor startup takes too much time.</source>
        <translation>Der Start des Editors dauert zu lange.</translation>
    </message>
    <message>
        <source>This may be caused by Windows Defender (Microsoft Defender), do you want to disable Defender checks for the following paths?</source>
        <translation>Das kann an Windows Defender (Microsoft Defender) liegen. Möchten Sie die Defender-Prüfungen für die folgenden Pfade abschalten?</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>WorldControls</name>
    <message>
        <source>Save World</source>
        <translation>Welt speichern</translation>
    </message>
    <message>
        <source>The world &quot;%1&quot; contains unsaved changes.
Do you want to save them?</source>
        <translation>Die Welt „%1“ enthält ungespeicherte Änderungen.
Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Cannot open a world: the assets are not loaded.</source>
        <translation>Es kann keine Welt geöffnet werden: Die Assets sind nicht geladen.</translation>
    </message>
    <message>
        <source>Cannot open world %1: no world asset has this GUID.</source>
        <translation>Die Welt %1 kann nicht geöffnet werden: Kein Welt-Asset hat diese GUID.</translation>
    </message>
    <message>
        <source>Cannot save the world: no world is open.</source>
        <translation>Die Welt kann nicht gespeichert werden: Es ist keine Welt geöffnet.</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>Datei %1 kann nicht geschrieben werden. Datenträger voll?</translation>
    </message>
</context>
<context>
    <name>as::AssetFileActions</name>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Delete Assets</source>
        <translation>Assets löschen</translation>
    </message>
    <message>
        <source>These files cannot be deleted: the editor cannot write them.
%1</source>
        <translation>Diese Dateien können nicht gelöscht werden, da der Editor sie nicht schreiben kann.
%1</translation>
    </message>
    <message>
        <source>Delete these files?
%1

%2</source>
        <translation>Diese Dateien löschen?
%1

%2</translation>
    </message>
    <message>
        <source>These files could not be deleted (the log says why):
%1</source>
        <translation>Diese Dateien konnten nicht gelöscht werden (der Grund steht im Protokoll):
%1</translation>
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
    <name>as::AssetManager</name>
    <message>
        <source>The last import of this file failed; import it again to see why.</source>
        <translation>Der letzte Import dieser Datei ist fehlgeschlagen. Importieren Sie sie erneut, um den Grund zu sehen.</translation>
    </message>
</context>
<context>
    <name>as::AssetOperationChecker</name>
    <message>
        <source>The selected assets will be deleted permanently, with their runtime files. You cannot undo this action.</source>
        <translation>Die ausgewählten Assets werden samt ihren Runtime-Dateien endgültig gelöscht. Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The landscape layer map %1 holds terrain data: worlds that use it lose that terrain.</source>
        <translation>Die Landscape-Layer-Map %1 enthält Terraindaten: Welten, die sie verwenden, verlieren dieses Terrain.</translation>
    </message>
    <message>
        <source>%1 keeps the parameters of the project&apos;s C# components: it cannot be removed or moved.</source>
        <translation>%1 enthält die Parameter der C#-Komponenten des Projekts: Es kann nicht entfernt oder verschoben werden.</translation>
    </message>
</context>
<context>
    <name>as::AssetWriteAccess</name>
    <message>
        <source>%1 cannot be renamed: the editor cannot write it.</source>
        <translation>%1 kann nicht umbenannt werden, da der Editor es nicht schreiben kann.</translation>
    </message>
</context>
<context>
    <name>as::Browser</name>
    <message>
        <source>Asset Browser</source>
        <translation>Asset-Browser</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1: a plain file, copied into builds as it is.</source>
        <translation>%1: eine einfache Datei, die unverändert in Builds kopiert wird.</translation>
    </message>
    <message>
        <source>The asset is no longer in the project.</source>
        <translation>Das Asset ist nicht mehr im Projekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a name cannot hold a folder separator.</source>
        <translation>„%1“: Ein Name darf kein Ordnertrennzeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.</source>
        <translation>„%1“ ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already in this folder.</source>
        <translation>„%1“ existiert in diesem Ordner bereits.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was refused.</source>
        <translation>Der Name „%1“ wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Asset-Verknüpfungen ersetzen</translation>
    </message>
    <message>
        <source>%1 lies outside the project&apos;s data folder %2.
Choose a place inside it.</source>
        <translation>%1 liegt außerhalb des Datenordners %2 des Projekts.
Wählen Sie einen Ort darin.</translation>
    </message>
    <message>
        <source>%1 is a folder.
Choose a file name.</source>
        <translation>%1 ist ein Ordner.
Wählen Sie einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 does not exist.
Choose an existing file.</source>
        <translation>%1 existiert nicht.
Wählen Sie eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen here.</source>
        <translation>%1 kann hier nicht gewählt werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>as::ProgressFormatter</name>
    <message>
        <source>Scanning</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reimporting</source>
        <translation>Neu importieren</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeiten</translation>
    </message>
</context>
<context>
    <name>as_deps</name>
    <message>
        <source>Assets Using This One</source>
        <translation>Assets, die dieses verwenden</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Welt-Nodes, die dieses verwenden</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>Verwendete Assets</translation>
    </message>
</context>
<context>
    <name>as_deps::AssetReplaceWorker</name>
    <message>
        <source>Replacing asset links.</source>
        <translation>Asset-Verknüpfungen werden ersetzt.</translation>
    </message>
</context>
<context>
    <name>as_deps::DependencyTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Path / Number</source>
        <translation>Pfad / Nummer</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
</context>
<context>
    <name>as_deps::DependencyWindow</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - %2 assets</source>
        <translation>%1 - %2 Assets</translation>
    </message>
</context>
<context>
    <name>as_deps::NodesUsingThisOneWindow</name>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Welt-Nodes, die dieses verwenden</translation>
    </message>
</context>
<context>
    <name>as_deps::UsedWindow</name>
    <message>
        <source>Assets Used</source>
        <translation>Verwendete Assets</translation>
    </message>
</context>
<context>
    <name>as_deps::UsingThisOneWindow</name>
    <message>
        <source>Assets Using This One</source>
        <translation>Assets, die dieses verwenden</translation>
    </message>
</context>
<context>
    <name>build::AssetListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Prüfliste</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsModel</name>
    <message>
        <source>Force-Include List</source>
        <translation>Force-Include-Liste</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsWidget</name>
    <message>
        <source>Add Line</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new line to the table below.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Tabelle unten eine neue Zeile hinzufügen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset the list back to its initial state&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Liste auf ihren Ausgangszustand zurücksetzen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the list for possible mistakes and inconsistencies (the results are displayed in the &lt;b&gt;Check List&lt;/b&gt; window).&lt;/p&gt;&lt;p&gt;For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. But be careful, as checking only Runtime for &lt;b&gt;.png&lt;/b&gt; textures will result in ignoring the ones with the &lt;b&gt;Unchanged&lt;/b&gt; option enabled (i.e. having no runtime), they simply won&apos;t be included.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Liste auf mögliche Fehler und Widersprüche prüfen (die Ergebnisse erscheinen im Fenster &lt;b&gt;Prüfliste&lt;/b&gt;).&lt;/p&gt;&lt;p&gt;Für jeden Asset-Typ in der Liste können Sie festlegen, ob die &lt;em&gt;Runtime&lt;/em&gt;- oder die &lt;em&gt;Quell&lt;/em&gt;datei eingebunden wird. Aber Vorsicht: Wird für &lt;b&gt;.png&lt;/b&gt;-Texturen nur Runtime angehakt, werden diejenigen mit aktivierter Option &lt;b&gt;Unchanged&lt;/b&gt; (also ohne Runtime) ignoriert und schlicht nicht eingebunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Zeile entfernen</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Zeilen entfernen</translation>
    </message>
</context>
<context>
    <name>build::AssetsListModel</name>
    <message>
        <source>[Source and Runtime]</source>
        <translation>[Quelle und Runtime]</translation>
    </message>
    <message>
        <source>[Source]</source>
        <translation>[Quelle]</translation>
    </message>
    <message>
        <source>[Source and it has a Runtime]</source>
        <translation>[Quelle, mit Runtime]</translation>
    </message>
    <message>
        <source>[Runtime]</source>
        <translation>[Runtime]</translation>
    </message>
    <message>
        <source>[No Runtime]</source>
        <translation>[Keine Runtime]</translation>
    </message>
</context>
<context>
    <name>build::CopyRulesModel</name>
    <message>
        <source>The build skips this rule: its target leaves the build folder.</source>
        <translation>Der Build überspringt diese Regel: Ihr Ziel liegt außerhalb des Build-Ordners.</translation>
    </message>
    <message>
        <source>From (Absolute Path)</source>
        <translation>Von (absoluter Pfad)</translation>
    </message>
    <message>
        <source>To (Relative Path)</source>
        <translation>Nach (relativer Pfad)</translation>
    </message>
</context>
<context>
    <name>build::DiffFilesWidget</name>
    <message>
        <source>Output File Collision</source>
        <translation>Kollision von Ausgabedateien</translation>
    </message>
    <message>
        <source>You&apos;re trying to put two different source files to the same output file. </source>
        <translation>Sie versuchen, zwei verschiedene Quelldateien in dieselbe Ausgabedatei zu legen. </translation>
    </message>
    <message>
        <source>Please select the one you want to use.</source>
        <translation>Bitte wählen Sie die Datei, die verwendet werden soll.</translation>
    </message>
    <message>
        <source>First File</source>
        <translation>Erste Datei</translation>
    </message>
    <message>
        <source>Second File</source>
        <translation>Zweite Datei</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Erste verwenden</translation>
    </message>
    <message>
        <source>Use Second</source>
        <translation>Zweite verwenden</translation>
    </message>
</context>
<context>
    <name>build::ListTable</name>
    <message>
        <source>Add Line</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>build::PackExcludesWidget</name>
    <message>
        <source>Exclude Extensions</source>
        <translation>Endungen ausschließen</translation>
    </message>
    <message>
        <source>Exclude Dirs</source>
        <translation>Ordner ausschließen</translation>
    </message>
    <message>
        <source>Exclude Files</source>
        <translation>Dateien ausschließen</translation>
    </message>
    <message>
        <source>The data folder itself cannot be left out.
Choose a folder or file inside it.</source>
        <translation>Der Datenordner selbst kann nicht ausgeschlossen werden.
Wählen Sie einen Ordner oder eine Datei darin.</translation>
    </message>
    <message>
        <source>%1 is not inside the data folder %2.
Only folders and files of the data folder can be left out.</source>
        <translation>%1 liegt nicht im Datenordner %2.
Nur Ordner und Dateien des Datenordners können ausgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>build::PathDelegate</name>
    <message>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>build::Presenter</name>
    <message>
        <source>Please set a valid Project Name.</source>
        <translation>Bitte geben Sie einen gültigen Projektnamen an.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Build Error</source>
        <translation>Build-Fehler</translation>
    </message>
    <message>
        <source>Some error has happened during project assembling.
Please look at the Console window for more information.</source>
        <translation>Beim Zusammenstellen des Projekts ist ein Fehler aufgetreten.
Weitere Informationen finden Sie im Fenster Konsole.</translation>
    </message>
    <message>
        <source>Assembling files of your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Die Dateien Ihres Projekts werden zusammengestellt. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Build erstellen</translation>
    </message>
</context>
<context>
    <name>build::Window</name>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>Der Build-Ordner darf weder der aktuelle Datenordner noch einer seiner Unterordner sein.
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Build erstellen</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Launcher Default Settings</source>
        <translation>Standardeinstellungen des Launchers</translation>
    </message>
    <message>
        <source>Delete Unused Assets</source>
        <translation>Ungenutzte Assets löschen</translation>
    </message>
    <message>
        <source>Copy User Files</source>
        <translation>Benutzerdateien kopieren</translation>
    </message>
    <message>
        <source>Pack data files</source>
        <translation>Datendateien packen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation>Build-Typ</translation>
    </message>
    <message>
        <source>Name of the output executable (or .bat/.sh file)</source>
        <translation>Name der ausgegebenen ausführbaren Datei (oder .bat/.sh-Datei)</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Build Folder</source>
        <translation>Build-Ordner</translation>
    </message>
    <message>
        <source>Default World</source>
        <translation>Standardwelt</translation>
    </message>
    <message>
        <source>Precision to be used</source>
        <translation>Zu verwendende Genauigkeit</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Application Icon</source>
        <translation>Anwendungssymbol</translation>
    </message>
    <message>
        <source>Precompile Shaders</source>
        <translation>Shader vorkompilieren</translation>
    </message>
    <message>
        <source>.sh</source>
        <translation>.sh</translation>
    </message>
    <message>
        <source>.bat</source>
        <translation>.bat</translation>
    </message>
    <message>
        <source>Gui Based</source>
        <translation>GUI-basiert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Banner Image</source>
        <translation>Bannerbild</translation>
    </message>
    <message>
        <source>Use OpenVR</source>
        <translation>OpenVR verwenden</translation>
    </message>
    <message>
        <source>Use Varjo</source>
        <translation>Varjo verwenden</translation>
    </message>
    <message>
        <source>Use OpenXR</source>
        <translation>OpenXR verwenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Application screen resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bildschirmauflösung der Anwendung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Borderless Window</source>
        <translation>Randloses Fenster</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binärdatei</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Asserts</source>
        <translation>Asserts</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Video-Debug</translation>
    </message>
    <message>
        <source>Release App</source>
        <translation>Release-App</translation>
    </message>
    <message>
        <source>Development App</source>
        <translation>Development-App</translation>
    </message>
    <message>
        <source>Debug App</source>
        <translation>Debug-App</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create the final build for your project.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Den finalen Build Ihres Projekts erstellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(.png only)</source>
        <translation>(nur .png)</translation>
    </message>
    <message>
        <source>Select an executable file</source>
        <translation>Ausführbare Datei auswählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Select destination path</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the build that defines which binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Release&lt;/b&gt; — optimized binaries without any additional debug info.&lt;/li&gt;&lt;li&gt;For the &lt;b&gt;Development&lt;/b&gt; build, two types of binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — optimized,  with Microprofile enabled&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — unoptimized, with debug information available&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Typ des Builds; er legt fest, welche Binärdateien kopiert werden:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Release&lt;/b&gt; — optimierte Binärdateien ohne zusätzliche Debug-Informationen.&lt;/li&gt;&lt;li&gt;Beim Build &lt;b&gt;Development&lt;/b&gt; werden zwei Arten von Binärdateien kopiert:&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — optimiert,  mit aktiviertem Microprofile&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — nicht optimiert, mit Debug-Informationen&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the output folder where the build is going to be stored.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;ul&gt;&lt;li&gt;&lt;em&gt;Build folder shouldn&apos;t be inside your project&apos;s folder, as it may significantly increase its size.&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;Build folder should be empty; otherwise, its contents will be deleted.&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pfad zum Ausgabeordner, in dem der Build abgelegt wird.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt;: &lt;ul&gt;&lt;li&gt;&lt;em&gt;Der Build-Ordner sollte nicht im Ordner Ihres Projekts liegen, da er dessen Größe erheblich erhöhen kann.&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;Der Build-Ordner sollte leer sein; andernfalls wird sein Inhalt gelöscht.&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;World to be loaded when the application is started.&lt;/p&gt;&lt;p&gt;If no world is selected, a black screen would be displayed when running the application.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Welt, die beim Start der Anwendung geladen wird.&lt;/p&gt;&lt;p&gt;Ist keine Welt ausgewählt, zeigt die Anwendung beim Start einen schwarzen Bildschirm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Set a custom icon for the application.&lt;/p&gt;&lt;p&gt;A square &lt;b&gt;.png&lt;/b&gt; image is expected.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein eigenes Symbol für die Anwendung festlegen.&lt;/p&gt;&lt;p&gt;Erwartet wird ein quadratisches &lt;b&gt;.png&lt;/b&gt;-Bild.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Generate shaders for the current Video API.&lt;/p&gt;&lt;p&gt;Shader cache increases performance and reduces spikes and freezes in the application, which makes it very important for the release build.&lt;/p&gt;&lt;p&gt;If shaders have already been precompiled, enabling this option won&apos;t affect the build time.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Shader für die aktuelle Video-API erzeugen.&lt;/p&gt;&lt;p&gt;Der Shader-Cache erhöht die Performance und verringert Ruckler und Hänger in der Anwendung; für den Release-Build ist er daher sehr wichtig.&lt;/p&gt;&lt;p&gt;Wurden die Shader bereits vorkompiliert, verlängert diese Option die Build-Zeit nicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Launcher type:&lt;ul&gt;&lt;li&gt;&lt;b&gt;GUI-based&lt;/b&gt; — executable file with the &amp;lt;project_name&amp;gt; is created. Running this file opens the GUI with the default launcher settings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Script&lt;/b&gt; — &amp;lt;project_name&amp;gt;.bat file (or .sh for Linux) containing the default launcher settings is created.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Launcher-Typ:&lt;ul&gt;&lt;li&gt;&lt;b&gt;GUI-basiert&lt;/b&gt; — eine ausführbare Datei mit dem &amp;lt;project_name&amp;gt; wird erstellt. Sie öffnet die GUI mit den Standardeinstellungen des Launchers.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Skript&lt;/b&gt; — eine Datei &amp;lt;project_name&amp;gt;.bat (bzw. .sh unter Linux) mit den Standardeinstellungen des Launchers wird erstellt.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The image to be displayed in the launcher.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for GUI-based launcher only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Bild, das im Launcher angezeigt wird.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt;: &lt;em&gt;nur für den GUI-basierten Launcher verfügbar&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenVR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aktivieren Sie diese Option, wenn Ihr Projekt für VR gedacht ist und OpenVR-Unterstützung benötigt.&lt;/p&gt;&lt;p&gt;Damit wird die Auswahl des VR-Modus im Launcher der Anwendung verfügbar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires Varjo HMD support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aktivieren Sie diese Option, wenn Ihr Projekt für VR gedacht ist und Unterstützung für Varjo-HMDs benötigt.&lt;/p&gt;&lt;p&gt;Damit wird die Auswahl des VR-Modus im Launcher der Anwendung verfügbar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenXR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aktivieren Sie diese Option, wenn Ihr Projekt für VR gedacht ist und OpenXR-Unterstützung benötigt.&lt;/p&gt;&lt;p&gt;Damit wird die Auswahl des VR-Modus im Launcher der Anwendung verfügbar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Fullscreen mode selector for the application:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Disabled&lt;/b&gt; - application shall run in windowed mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enabled&lt;/b&gt; - application shall run in fullscreen mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Borderless Window&lt;/b&gt; - application shall run in fullwindow mode, when an application window is rendered without decorations&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Auswahl des Vollbildmodus der Anwendung:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aus&lt;/b&gt; - die Anwendung läuft im Fenstermodus&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ein&lt;/b&gt; - die Anwendung läuft im Vollbildmodus&lt;/li&gt;&lt;li&gt;&lt;b&gt;Randloses Fenster&lt;/b&gt; - die Anwendung läuft im Vollfenstermodus; ihr Fenster wird ohne Dekorationen gezeichnet&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables to specify assets to be included in your final build. For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. &lt;/p&gt;&lt;p&gt;The Build tool scans all assets of the types specified as wildcards (including location) in the &lt;b&gt;Force-Include&lt;/b&gt; list (&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt;, etc.), automatically resolving all dependencies.&lt;/p&gt;&lt;p&gt;Thus, all assets in your project that are used by the assets of the specified types are collected and included in the final build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hier legen Sie fest, welche Assets in Ihren finalen Build aufgenommen werden. Für jeden Asset-Typ in der Liste können Sie festlegen, ob die &lt;em&gt;Runtime&lt;/em&gt;- oder die &lt;em&gt;Quell&lt;/em&gt;datei eingebunden wird. &lt;/p&gt;&lt;p&gt;Das Build-Werkzeug durchsucht alle Assets der Typen, die in der Liste &lt;b&gt;Force-Include&lt;/b&gt; als Wildcards (samt Ort) angegeben sind (&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt; usw.), und löst dabei alle Abhängigkeiten automatisch auf.&lt;/p&gt;&lt;p&gt;So werden alle Assets Ihres Projekts, die von den Assets der angegebenen Typen verwendet werden, gesammelt und in den finalen Build aufgenommen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables adding user files to the build folder by filling in the table with two columns:&lt;ul&gt;&lt;li&gt;&lt;b&gt;From (Absolute Path)&lt;/b&gt; — an absolute path to a source file or folder. Folders can be specified using wildcards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;To (Relative Path)&lt;/b&gt; — path to the destination folder relative to the &lt;b&gt;Build Folder&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hier fügen Sie dem Build-Ordner Benutzerdateien hinzu, indem Sie die Tabelle mit zwei Spalten ausfüllen:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Von (absoluter Pfad)&lt;/b&gt; — ein absoluter Pfad zu einer Quelldatei oder einem Quellordner. Ordner können mit Wildcards angegeben werden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nach (relativer Pfad)&lt;/b&gt; — Pfad zum Zielordner, relativ zum &lt;b&gt;Build-Ordner&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the binary to be selected by default in the launcher, if the selected build type is &lt;b&gt;Development&lt;/b&gt; build:&lt;li&gt;&lt;b&gt;Development&lt;/b&gt; — optimized binary with Microprofile enabled for performance check&lt;/li&gt;&lt;li&gt;&lt;b&gt;Debug&lt;/b&gt; — unoptimized binary with debug information&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Typ der Binärdatei, die im Launcher standardmäßig ausgewählt ist, wenn als Build-Typ &lt;b&gt;Development&lt;/b&gt; gewählt ist:&lt;li&gt;&lt;b&gt;Development&lt;/b&gt; — optimierte Binärdatei mit aktiviertem Microprofile zur Performance-Prüfung&lt;/li&gt;&lt;li&gt;&lt;b&gt;Debug&lt;/b&gt; — nicht optimierte Binärdatei mit Debug-Informationen&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggling the debug context of the Graphics API.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for the Development build type only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet den Debug-Kontext der Grafik-API um.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis&lt;/b&gt;: &lt;em&gt;nur für den Build-Typ Development verfügbar&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the binary to be run.&lt;/p&gt;&lt;p&gt;Defined automatically if the binary is in the &lt;b&gt;bin/&lt;/b&gt; folder. If it was moved elsewhere, the path to the file must be set manually.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pfad zur auszuführenden Binärdatei.&lt;/p&gt;&lt;p&gt;Wird automatisch ermittelt, wenn die Binärdatei im Ordner &lt;b&gt;bin/&lt;/b&gt; liegt. Wurde sie anderswohin verschoben, muss der Pfad zur Datei von Hand angegeben werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Additional start-up command-line options.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zusätzliche Befehlszeilenoptionen für den Start.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerIgnoreListDialog</name>
    <message>
        <source>Ignore List</source>
        <translation>Ignorierliste</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so the default list is shown and the file is left as it is.
%1</source>
        <translation>Die Ignorierliste konnte nicht gelesen werden. Daher wird die Standardliste angezeigt, und die Datei bleibt unverändert.
%1</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so it is not replaced. Shorten or remove the file first.
%1</source>
        <translation>Die Ignorierliste konnte nicht gelesen werden, daher wird sie nicht ersetzt. Kürzen oder entfernen Sie die Datei zuerst.
%1</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>Runtime-Dateien, auf die nichts verweist: %1 entfernt. Begleitdateien ohne ihre Runtime: %2 entfernt.</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Unused Assets</source>
        <translation>Ungenutzte Assets</translation>
    </message>
    <message>
        <source>Lost Assets</source>
        <translation>Fehlende Assets</translation>
    </message>
    <message>
        <source>Lost Runtimes</source>
        <translation>Verwaiste Runtimes</translation>
    </message>
    <message>
        <source>Similar Assets</source>
        <translation>Ähnliche Assets</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check the project for lost and unused assets</source>
        <translation>Projekt auf fehlende und ungenutzte Assets prüfen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&lt;p&gt;Directory to be set as working scope for Cleaner. Cleaner will display and manage lost and unused assets from the specified directory only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ordner, auf den die Bereinigung beschränkt wird. Die Bereinigung zeigt und verwaltet nur fehlende und ungenutzte Assets aus diesem Ordner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>Zu prüfenden Zielordner auswählen</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>Auswahl des Zielordners zurücksetzen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete only those unused assets that are currently selected in the list below</source>
        <translation>Nur die ungenutzten Assets löschen, die in der Liste unten ausgewählt sind</translation>
    </message>
    <message>
        <source>Delete Listed</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete all unused assets contained in the list below</source>
        <translation>Alle ungenutzten Assets in der Liste unten löschen</translation>
    </message>
    <message>
        <source>Show Ignore List...</source>
        <translation>Ignorierliste anzeigen...</translation>
    </message>
    <message>
        <source>&lt;p&gt;List of wildcards defining assets to be ignored by Cleaner.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice:&lt;/b&gt; &lt;em&gt;if names of certain assets to be used are generated in your code (e.g. string concatenation or otherwise), it is recommended to put such assets to a separate folder and add to ignore list. Otherwise they can be removed by Cleaner as unused ones since their names are not explicitly referred to.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Liste von Wildcards für Assets, die von der Bereinigung ignoriert werden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis:&lt;/b&gt; &lt;em&gt;Werden die Namen bestimmter benötigter Assets in Ihrem Code erzeugt (z. B. durch Zusammensetzen von Strings), sollten Sie diese Assets in einen eigenen Ordner legen und ihn der Ignorierliste hinzufügen. Sonst kann die Bereinigung sie als ungenutzt entfernen, da ihre Namen nirgends ausdrücklich genannt werden.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete only those lost runtimes that are currently selected in the list below</source>
        <translation>Nur die verwaisten Runtimes löschen, die in der Liste unten ausgewählt sind</translation>
    </message>
    <message>
        <source>Delete all lost runtimes contained in the list below</source>
        <translation>Alle verwaisten Runtimes in der Liste unten löschen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Die Assets in Ihrem Projekt werden analysiert. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
</context>
<context>
    <name>cleaner::LostAssetsTableModel</name>
    <message>
        <source>Lost Asset</source>
        <translation>Fehlendes Asset</translation>
    </message>
    <message>
        <source>Asset File</source>
        <translation>Asset-Datei</translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>Node-Name</translation>
    </message>
</context>
<context>
    <name>cleaner::LostRuntimesTableModel</name>
    <message>
        <source>Runtime Path</source>
        <translation>Runtime-Pfad</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Node-Name</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarFilter</name>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarTab</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>Zu prüfenden Zielordner auswählen</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>Auswahl des Zielordners zurücksetzen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Kinds of assets to search; none checked searches every kind</source>
        <translation>Zu durchsuchende Asset-Arten; ist keine angehakt, werden alle Arten durchsucht</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Similarity Threshold(%)</source>
        <translation>Ähnlichkeitsschwelle (%)</translation>
    </message>
    <message>
        <source>Preview Resolution</source>
        <translation>Vorschauauflösung</translation>
    </message>
    <message>
        <source>Resolution Of Compared Images</source>
        <translation>Auflösung der verglichenen Bilder</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Ähnlichkeit</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>Assets anzeigen, die dieses verwenden</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>Welt-Nodes anzeigen, die dieses verwenden</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>Verwendete Assets anzeigen</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Asset-Verknüpfungen ersetzen</translation>
    </message>
</context>
<context>
    <name>cleaner::UnusedAssetsTableModel</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Asset Type</source>
        <translation>Asset-Typ</translation>
    </message>
</context>
<context>
    <name>core::PathDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie es ersetzen?</translation>
    </message>
</context>
<context>
    <name>cs::Manager</name>
    <message>
        <source>C# components cannot be built or played: no .NET SDK was found.</source>
        <translation>C#-Komponenten können weder gebaut noch abgespielt werden: Es wurde kein .NET SDK gefunden.</translation>
    </message>
    <message>
        <source>C# components cannot be built or played: the .NET tool (%1) is no longer there.</source>
        <translation>C#-Komponenten können weder gebaut noch abgespielt werden: Das .NET-Tool (%1) ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>C# Components Not Available</source>
        <translation>C#-Komponenten nicht verfügbar</translation>
    </message>
    <message>
        <source>Install a .NET SDK and restart the editor.</source>
        <translation>Installieren Sie ein .NET SDK und starten Sie den Editor neu.</translation>
    </message>
</context>
<context>
    <name>depr::ParametersWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes selected</source>
        <translation>
            <numerusform>%n Node ausgewählt</numerusform>
            <numerusform>%n Nodes ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>(differ)</source>
        <translation>(unterschiedlich)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Material %1</source>
        <translation>Material %1</translation>
    </message>
    <message>
        <source>Runtime %1</source>
        <translation>Runtime %1</translation>
    </message>
</context>
<context>
    <name>deps::DependenciesWalkerWorker</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>Asset-Abhängigkeiten werden gesucht.</translation>
    </message>
</context>
<context>
    <name>launcher::LauncherWindow</name>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>mat::Presenter</name>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
</context>
<context>
    <name>nodes::AssetChooser</name>
    <message>
        <source>Choose %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Choose Asset</source>
        <translation>Asset auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>nodes::NodeCreator</name>
    <message>
        <source>Create Node</source>
        <translation>Node erstellen</translation>
    </message>
    <message>
        <source>Cannot create the static mesh: the mesh asset %1 no longer exists.</source>
        <translation>Das statische Mesh kann nicht erstellt werden: Das Mesh-Asset %1 existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>nodes::NodeIconStorage</name>
    <message>
        <source>Dummy</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Node Reference</source>
        <translation>Node-Referenz</translation>
    </message>
    <message>
        <source>Mesh Decal</source>
        <translation>Mesh-Decal</translation>
    </message>
    <message>
        <source>Static Mesh</source>
        <translation>Statisches Mesh</translation>
    </message>
    <message>
        <source>Mesh Cluster</source>
        <translation>Mesh-Cluster</translation>
    </message>
    <message>
        <source>Mesh Clutter</source>
        <translation>Mesh-Clutter</translation>
    </message>
    <message>
        <source>Skinned Mesh</source>
        <translation>Skinned Mesh</translation>
    </message>
    <message>
        <source>Dynamic Mesh</source>
        <translation>Dynamisches Mesh</translation>
    </message>
    <message>
        <source>Spline Mesh Cluster</source>
        <translation>Spline-Mesh-Cluster</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Billboards</source>
        <translation>Billboards</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
</context>
<context>
    <name>pkg::ExportPackageWindow</name>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
    <message>
        <source>Add Files From Asset Browser</source>
        <translation>Dateien aus dem Asset-Browser hinzufügen</translation>
    </message>
    <message>
        <source>Add External Files</source>
        <translation>Externe Dateien hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Include all dependent assets to the package (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle abhängigen Assets in das Paket aufnehmen (eine von einem Material verwendete Textur, einem Objekt zugewiesene Materialien usw.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis: &lt;/b&gt; &lt;em&gt;Solche Assets sind in der Liste grün markiert&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Include &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color: %1;&quot;&gt;Abhängigkeiten&lt;/span&gt; einbeziehen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Collapse folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ordner einklappen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expand folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ordner ausklappen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Preset laden</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Total size of all assets to be exported to the package.</source>
        <translation>Gesamtgröße aller Assets, die in das Paket exportiert werden.</translation>
    </message>
    <message>
        <source>Export selected assets to the package.</source>
        <translation>Ausgewählte Assets in das Paket exportieren.</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>Größe der ausgewählten Assets: %1</translation>
    </message>
    <message>
        <source>Save Package as</source>
        <translation>Paket speichern unter</translation>
    </message>
    <message>
        <source>Package files (%1)</source>
        <translation>Paketdateien (%1)</translation>
    </message>
    <message>
        <source>Load Package Preset</source>
        <translation>Paket-Preset laden</translation>
    </message>
    <message>
        <source>Save Package Preset as</source>
        <translation>Paket-Preset speichern unter</translation>
    </message>
    <message>
        <source>Package Preset files (*.%1)</source>
        <translation>Paket-Preset-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>pkg::ImportPackageWindow</name>
    <message>
        <source>Import Package (%1)</source>
        <translation>Paket importieren (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Import all dependent assets for the ones that are selected (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle abhängigen Assets der ausgewählten mit importieren (eine von einem Material verwendete Textur, einem Objekt zugewiesene Materialien usw.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hinweis: &lt;/b&gt; &lt;em&gt;Solche Assets sind in der Liste grün markiert&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Force Import &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>Import von &lt;span style=&quot;color: %1;&quot;&gt;Abhängigkeiten&lt;/span&gt; erzwingen</translation>
    </message>
    <message>
        <source>Total size of all assets to be imported from the package.</source>
        <translation>Gesamtgröße aller Assets, die aus dem Paket importiert werden.</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>Paket importieren</translation>
    </message>
    <message>
        <source>Import selected assets from the package.</source>
        <translation>Ausgewählte Assets aus dem Paket importieren.</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>Nicht genug Speicherplatz. Verfügbar: %1.</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>Größe der ausgewählten Assets: %1</translation>
    </message>
    <message>
        <source>The same asset is found in the project.</source>
        <translation>Dasselbe Asset ist bereits im Projekt vorhanden.</translation>
    </message>
    <message>
        <source>Asset with the same Source Runtime GUID is found in the project.</source>
        <translation>Ein Asset mit derselben Source-Runtime-GUID ist bereits im Projekt vorhanden.</translation>
    </message>
    <message>
        <source>Asset with the same Runtime GUID is found in the project.</source>
        <translation>Ein Asset mit derselben Runtime-GUID ist bereits im Projekt vorhanden.</translation>
    </message>
    <message>
        <source>The specified target mount point is read-only.</source>
        <translation>Der angegebene Ziel-Einhängepunkt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>will be renamed as &apos;%1&apos; to resolve name collision.</source>
        <translation>wird in „%1“ umbenannt, um den Namenskonflikt zu lösen.</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>pkg::PackageImporter</name>
    <message>
        <source>Importing files</source>
        <translation>Dateien werden importiert</translation>
    </message>
</context>
<context>
    <name>pkg::PackagePresenter</name>
    <message>
        <source>Export As Package</source>
        <translation>Als Paket exportieren</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Die Assets in Ihrem Projekt werden analysiert. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Paket exportieren</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; cannot be exported because the disk &quot;%2&quot; is not ready for operation.</source>
        <translation>Das Paket „%1“ kann nicht exportiert werden, weil der Datenträger „%2“ nicht bereit ist.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported, there is not enough disk space.</source>
        <translation>Das Paket „%1“ konnte nicht exportiert werden: Es ist nicht genug Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>Exporting assets from your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Assets werden aus Ihrem Projekt exportiert. Bitte warten.
Je nach Größe des Projekts kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported. See the Console for details.</source>
        <translation>Das Paket „%1“ konnte nicht exportiert werden. Einzelheiten finden Sie in der Konsole.</translation>
    </message>
    <message>
        <source>Select Assets</source>
        <translation>Assets auswählen</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Import Package (%1)</source>
        <translation>Paket importieren (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cannot open %1 file as package.&lt;/p&gt;&lt;p&gt;Possible causes:&lt;br&gt;-The package version is not supported by the current SDK version.&lt;br&gt;-The package is corrupted.&lt;br&gt;-The file is not a package.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Datei %1 kann nicht als Paket geöffnet werden.&lt;/p&gt;&lt;p&gt;Mögliche Ursachen:&lt;br&gt;-Die Paketversion wird von der aktuellen SDK-Version nicht unterstützt.&lt;br&gt;-Das Paket ist beschädigt.&lt;br&gt;-Die Datei ist kein Paket.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[Package Import] Cannot open %1 file as a package.</source>
        <translation>[Package Import] Die Datei %1 kann nicht als Paket geöffnet werden.</translation>
    </message>
    <message>
        <source>[Package Import] There are no assets and files in the %1 package.</source>
        <translation>[Package Import] Das Paket %1 enthält keine Assets und Dateien.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No assets were imported from the package due to errors (see the Console for details).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wegen Fehlern wurden keine Assets aus dem Paket importiert (Einzelheiten in der Konsole).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All the selected assets from the package were successfully imported.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle ausgewählten Assets aus dem Paket wurden erfolgreich importiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Assets from the package were imported. Some of the assets were skipped due to errors (see the Console for details).</source>
        <translation>Die Assets aus dem Paket wurden importiert. Einige Assets wurden wegen Fehlern übersprungen (Einzelheiten in der Konsole).</translation>
    </message>
    <message>
        <source>Importing Package</source>
        <translation>Paket wird importiert</translation>
    </message>
    <message>
        <source>Copying assets to your project. Please wait.
This process may take some time depending on the package size.</source>
        <translation>Assets werden in Ihr Projekt kopiert. Bitte warten.
Je nach Größe des Pakets kann dies einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Package Import</source>
        <translation>Paketimport</translation>
    </message>
    <message>
        <source>The package was not imported because another long operation is running. Open the package again when it has finished.</source>
        <translation>Das Paket wurde nicht importiert, weil gerade ein anderer langer Vorgang läuft. Öffnen Sie das Paket erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your package seems to contain a plugin for OrvantaEditor, to ensure its proper operation the Editor should be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihr Paket scheint ein Plugin für OrvantaEditor zu enthalten. Damit es richtig funktioniert, sollte der Editor neu gestartet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Will Close Editor Later</source>
        <translation>Editor später schließen</translation>
    </message>
    <message>
        <source>Close Editor Now</source>
        <translation>Editor jetzt schließen</translation>
    </message>
    <message>
        <source>Select Packages To Import</source>
        <translation>Zu importierende Pakete auswählen</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>Nicht genug Speicherplatz. Verfügbar: %1.</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Presenter</name>
    <message>
        <source>Click this message for details.</source>
        <translation>Klicken Sie auf diese Meldung, um Details anzuzeigen.</translation>
    </message>
    <message>
        <source>Add-on deleted successfully</source>
        <translation>Add-on erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>All add-on files were deleted successfully.</source>
        <translation>Alle Dateien des Add-ons wurden erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Not all files have been deleted</source>
        <translation>Nicht alle Dateien wurden gelöscht</translation>
    </message>
    <message>
        <source>Failed to delete add-on</source>
        <translation>Add-on konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Add-on unlinked successfully</source>
        <translation>Add-on erfolgreich gelöst</translation>
    </message>
    <message>
        <source>All add-on files were unlinked successfully.</source>
        <translation>Alle Dateien des Add-ons wurden erfolgreich gelöst.</translation>
    </message>
    <message>
        <source>Failed to unlink add-on</source>
        <translation>Add-on konnte nicht gelöst werden</translation>
    </message>
</context>
<context>
    <name>pkg::addon::TreeDelegate</name>
    <message>
        <source>Show In Editor Plugin Manager</source>
        <translation>Im Editor-Plugin-Manager anzeigen</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Window</name>
    <message>
        <source>Trovehall Package History</source>
        <translation>Trovehall-Paketverlauf</translation>
    </message>
    <message>
        <source>Imported Packages</source>
        <translation>Importierte Pakete</translation>
    </message>
    <message>
        <source>File Hierarchy</source>
        <translation>Dateihierarchie</translation>
    </message>
    <message>
        <source>Unlink Files From Package</source>
        <translation>Dateien vom Paket lösen</translation>
    </message>
    <message>
        <source>Delete Package With Files</source>
        <translation>Paket samt Dateien löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All files will be permanently unlinked from the selected package.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Alle Dateien werden endgültig vom ausgewählten Paket gelöst.
Möchten Sie wirklich fortfahren?
Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>All files from the selected package will be permanently deleted.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Alle Dateien des ausgewählten Pakets werden endgültig gelöscht.
Möchten Sie wirklich fortfahren?
Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Some assets from the selected package are inside the read-only mount.
Proceed anyway?
</source>
        <translation>Einige Assets des ausgewählten Pakets liegen in einem schreibgeschützten Einhängepunkt.
Trotzdem fortfahren?
</translation>
    </message>
    <message>
        <source>Assets and Files Size: %1</source>
        <translation>Größe der Assets und Dateien: %1</translation>
    </message>
</context>
<context>
    <name>plugins::PluginPresenter</name>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>Editor-Plugin-Manager</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Nicht geladen</translation>
    </message>
</context>
<context>
    <name>prof::Filter</name>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittprüfung</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Physik-Schnittprüfung</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>Schallverdeckung</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Filter By Mask</source>
        <translation>Nach Maske filtern</translation>
    </message>
</context>
<context>
    <name>prof::SurfaceProfiler</name>
    <message>
        <source>From Viewport</source>
        <translation>Aus dem Viewport</translation>
    </message>
    <message>
        <source>From World</source>
        <translation>Aus der Welt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Columns and mask filters</source>
        <translation>Spalten und Maskenfilter</translation>
    </message>
    <message>
        <source>Surfaces: %1</source>
        <translation>Surfaces: %1</translation>
    </message>
    <message>
        <source>Meshes: %1</source>
        <translation>Meshes: %1</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>Nodes: %1</translation>
    </message>
    <message>
        <source>Materials: %1</source>
        <translation>Materialien: %1</translation>
    </message>
</context>
<context>
    <name>prof::Treemap</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Collapse the same</source>
        <translation>Gleiche zusammenfassen</translation>
    </message>
</context>
<context>
    <name>prof::Window</name>
    <message>
        <source>Content Profiler</source>
        <translation>Content-Profiler</translation>
    </message>
    <message>
        <source>Surfaces</source>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
</context>
<context>
    <name>prop::Presenter</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>renamer::Presenter</name>
    <message>
        <source>Batch Rename</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nothing to rename: no selection of this kind.</source>
        <translation>Nichts umzubenennen: Es ist nichts von dieser Art ausgewählt.</translation>
    </message>
</context>
<context>
    <name>sh::ShortcutManager</name>
    <message>
        <source>not set</source>
        <translation>nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>tools::LightBakingToolWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Light Baking Options</source>
        <translation>Backoptionen</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>Backen stoppen</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>Licht backen</translation>
    </message>
</context>
<context>
    <name>tprof::TexturesModel</name>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Videospeicher</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
</context>
<context>
    <name>tprof::Window</name>
    <message>
        <source>Texture Profiler</source>
        <translation>Textur-Profiler</translation>
    </message>
    <message>
        <source>From Video Memory</source>
        <translation>Aus dem Videospeicher</translation>
    </message>
    <message>
        <source>From Viewport</source>
        <translation>Aus dem Viewport</translation>
    </message>
    <message>
        <source>&lt;p&gt;Defines which textures are to be listed:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;From Video Memory&lt;/b&gt; — lists only the textures that are currently loaded to the video memory&lt;/li&gt;&lt;li&gt;&lt;b&gt;From Viewport&lt;/b&gt; — lists only the textures displayed in the Editor viewport at the moment&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Legt fest, welche Texturen aufgelistet werden:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aus dem Videospeicher&lt;/b&gt; — nur die Texturen, die gerade in den Videospeicher geladen sind&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aus dem Viewport&lt;/b&gt; — nur die Texturen, die gerade im Viewport des Editors angezeigt werden&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Display Core Assets</source>
        <translation>Core-Assets anzeigen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables or disables displaying of assets from the &lt;b&gt;core&lt;/b&gt; folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltet die Anzeige der Assets aus dem Ordner &lt;b&gt;core&lt;/b&gt; ein oder aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh the list of textures</source>
        <translation>Liste der Texturen aktualisieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Postfix</translation>
    </message>
    <message>
        <source>Texture Preset</source>
        <translation>Textur-Preset</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Textures Count %1</source>
        <translation>Anzahl Texturen: %1</translation>
    </message>
    <message>
        <source>Total Textures Video Memory %1</source>
        <translation>Videospeicher aller Texturen: %1</translation>
    </message>
    <message>
        <source>Selected Textures Count %1</source>
        <translation>Anzahl ausgewählter Texturen: %1</translation>
    </message>
    <message>
        <source>Selected Textures Video Memory %1</source>
        <translation>Videospeicher ausgewählter Texturen: %1</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>Assets anzeigen, die dieses verwenden</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>Welt-Nodes anzeigen, die dieses verwenden</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>Verwendete Assets anzeigen</translation>
    </message>
</context>
<context>
    <name>widgets::factory</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>world::Presenter</name>
    <message>
        <source>World Hierarchy</source>
        <translation>Welthierarchie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
</context>
</TS>
