<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About ORVANTA 2</source>
        <translation>О программе ORVANTA 2</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;Notices, terms, and conditions pertaining to third-party software&lt;/p&gt;&lt;p&gt;are located at &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and incorporated by reference herein.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;Уведомления, положения и условия, относящиеся к стороннему программному обеспечению,&lt;/p&gt;&lt;p&gt;находятся по адресу &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;и включены в настоящий документ посредством ссылки.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;Версия&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The engine team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;The editor team&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The tools team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Contributors&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The project leads&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The release coordinators&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Quality Assurance&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The test team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Builds&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The build team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D Assets&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The art team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;GUI Design&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The design team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Documentation&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The documentation team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Special Thanks To:&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Everyone who tried the early builds&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;3rd-Party Libraries&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Программирование&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда движка&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Команда редактора&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Дополнительное программирование&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда инструментов&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Участники&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Управление проектом&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Руководители проекта&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Дополнительное управление проектом&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Координаторы релизов&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Контроль качества&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда тестирования&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Сборки&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда сборки&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D-ассеты&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда художников&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Дизайн интерфейса&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда дизайнеров&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Документация&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Команда документации&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Особая благодарность:&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Всем, кто пробовал ранние сборки&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;Сторонние библиотеки&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Select Asset</source>
        <translation>Выбрать ассет</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>Отсутствует (%1)</translation>
    </message>
</context>
<context>
    <name>BinaryLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (GUI).</source>
        <translation>Подготовка файлов лаунчера (GUI).</translation>
    </message>
</context>
<context>
    <name>BitMaskDialog</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Физическое пересечение</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Коллизия</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Вьюпорт</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>Звуковая окклюзия</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Бит</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested configuration (%1) is not equal to current (%2).</source>
        <translation>SDK недоступен, а запрошенная конфигурация (%1) не совпадает с текущей (%2).</translation>
    </message>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>SDK недоступен, а запрошенная точность (%1) не совпадает с текущей (%2).</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>В SDK нет движка с точностью %1 (%2 не существует).</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>VR-гарнитуры не поддерживаются в Linux.</translation>
    </message>
    <message>
        <source>[Build Tool] Data path is empty!</source>
        <translation>[Build Tool] Путь к данным пуст!</translation>
    </message>
    <message>
        <source>VR Mode</source>
        <translation>Режим VR</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Отладка видео</translation>
    </message>
    <message>
        <source>Please set the Project Name.</source>
        <translation>Укажите имя проекта.</translation>
    </message>
    <message>
        <source>Please set the Build Folder.</source>
        <translation>Укажите папку сборки.</translation>
    </message>
    <message>
        <source>[Build Tool] The Development configuration can use Debug or Development binaries.</source>
        <translation>[Build Tool] Конфигурация Development может использовать двоичные файлы Debug или Development.</translation>
    </message>
    <message>
        <source>[Build Tool] The Release configuration can use only Release binaries.</source>
        <translation>[Build Tool] Конфигурация Release может использовать только двоичные файлы Release.</translation>
    </message>
    <message>
        <source>SDK is not available and the requested binary (%1) is not equal to current (%2).</source>
        <translation>SDK недоступен, а запрошенный двоичный файл (%1) не совпадает с текущим (%2).</translation>
    </message>
    <message>
        <source>[Internal error] There is no any application file.</source>
        <translation>[Внутренняя ошибка] Нет ни одного файла приложения.</translation>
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
        <translation>Файл приложения не указан.</translation>
    </message>
    <message>
        <source>The application file doesn&apos;t exist (%1).</source>
        <translation>Файл приложения не существует (%1).</translation>
    </message>
    <message>
        <source>%1
Please set a valid executable file (%2).</source>
        <translation>%1
Укажите корректный исполняемый файл (%2).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The Project Name is the name of the build&apos;s folder: it cannot be &quot;.&quot; or &quot;..&quot; or contain &quot;/&quot; or &quot;\&quot;.
Please set another Project Name.</source>
        <translation>Имя проекта — это имя папки сборки: оно не может быть «.» или «..» и не может содержать «/» или «\».
Укажите другое имя проекта.</translation>
    </message>
    <message>
        <source>The Build Folder must be an absolute path.
Please choose another location.</source>
        <translation>Папка сборки должна быть задана абсолютным путём.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) is a symbolic link, and a build empties its output folder first: it would empty the folder the link points to.
Please choose another location.</source>
        <translation>Выходная папка (%1) является символической ссылкой, а сборка сначала очищает свою выходную папку: будет очищена папка, на которую указывает ссылка.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) is the file system root or holds the home folder, and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) является корнем файловой системы или содержит домашнюю папку, а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a folder of the system (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) является системной папкой (%2) или находится внутри неё, а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a private folder of home (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) является личной папкой в домашнем каталоге (%2) или находится внутри неё, а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>Папкой сборки не может быть текущая папка данных или любая из её подпапок.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the project folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) пересекается с папкой проекта (%2), а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the data directory (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) пересекается с папкой данных (%2), а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the engine binaries folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) пересекается с папкой двоичных файлов движка (%2), а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the SDK folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>Выходная папка (%1) пересекается с папкой SDK (%2), а сборка сначала очищает свою выходную папку.
Выберите другое расположение.</translation>
    </message>
</context>
<context>
    <name>CSBuilder</name>
    <message>
        <source>C# project compilation.</source>
        <translation>Компиляция проекта C#.</translation>
    </message>
    <message>
        <source>[Build Tool] C# manager did not finish compiling after %1 rounds.</source>
        <translation>[Build Tool] Менеджер C# не завершил компиляцию (проходов: %1).</translation>
    </message>
    <message>
        <source>[Build Tool] </source>
        <translation>[Build Tool] </translation>
    </message>
    <message>
        <source>[Build Tool] C# manager has some unexpected errors.</source>
        <translation>[Build Tool] В менеджере C# возникли непредвиденные ошибки.</translation>
    </message>
</context>
<context>
    <name>CSharpFilesSource</name>
    <message>
        <source>Preparing C# binaries.</source>
        <translation>Подготовка двоичных файлов C#.</translation>
    </message>
    <message>
        <source>[Build Tool] Internal error: no runtime identifier for the target system (%1).</source>
        <translation>[Build Tool] Внутренняя ошибка: нет идентификатора среды выполнения (RID) для целевой системы (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] Не найден обязательный файл (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] The C# output folder must be an absolute path (%1).</source>
        <translation>[Build Tool] Выходная папка C# должна быть задана абсолютным путём (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Main CS executable file not found.</source>
        <translation>[Build Tool] Главный исполняемый файл CS не найден.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read .csproj file (%1).</source>
        <translation>[Build Tool] Не удаётся прочитать файл .csproj (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file doesn&apos;t contain the key Project-&gt;PropertyGroup-&gt;AssemblyName for the requested configuration - (%1).</source>
        <translation>[Build Tool] Файл .csproj не содержит ключ Project-&gt;PropertyGroup-&gt;AssemblyName для запрошенной конфигурации - (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy .csproj file.</source>
        <translation>[Build Tool] Не удаётся скопировать файл .csproj.</translation>
    </message>
    <message>
        <source>Building C# binaries.</source>
        <translation>Сборка двоичных файлов C#.</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed. Internal error: folder cannot be renamed.</source>
        <translation>[Build Tool] Ошибка публикации CS. Внутренняя ошибка: не удаётся переименовать папку.</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed: the .NET tool left no publish folder (%1).</source>
        <translation>[Build Tool] Ошибка публикации CS: инструмент .NET не создал папку публикации (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed.</source>
        <translation>[Build Tool] Ошибка публикации CS.</translation>
    </message>
    <message>
        <source>[Build Tool] C# publishing was cancelled: the .NET tool was stopped.</source>
        <translation>[Build Tool] Публикация C# отменена: инструмент .NET был остановлен.</translation>
    </message>
    <message>
        <source>[Build Tool] The .NET tool could not be started (%1): %2.</source>
        <translation>[Build Tool] Не удаётся запустить инструмент .NET (%1): %2.</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains unknown configuration parameters - (%1).</source>
        <translation>[Build Tool] Файл .csproj содержит неизвестные параметры конфигурации - (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains wrong configuration parameters - %1.</source>
        <translation>[Build Tool] Файл .csproj содержит неверные параметры конфигурации - %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Console command</source>
        <translation>Консольная команда</translation>
    </message>
</context>
<context>
    <name>ContentFileGuids</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>Поиск зависимостей ассетов.</translation>
    </message>
    <message>
        <source>Analyzing asset dependencies.</source>
        <translation>Анализ зависимостей ассетов.</translation>
    </message>
</context>
<context>
    <name>ContentFilesSource</name>
    <message>
        <source>[Build Tool] The project&apos;s own guids.db (%1) is left out: the build writes its own.</source>
        <translation>[Build Tool] Собственный guids.db проекта (%1) не включается: сборка записывает свой.</translation>
    </message>
    <message>
        <source>Preparing content files.</source>
        <translation>Подготовка файлов контента.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot open %1.</source>
        <translation>[Build Tool] Не удаётся открыть %1.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (boot config).</source>
        <translation>[Build Tool] Не удаётся создать временный файл (boot config).</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot prepare the boot configuration: the editor is shutting down.</source>
        <translation>[Build Tool] Не удаётся подготовить загрузочную конфигурацию: редактор завершает работу.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot read %1.</source>
        <translation>[Build Tool] Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>[Build Tool] [Internal error] BootConfig::save.</source>
        <translation>[Build Tool] [Внутренняя ошибка] BootConfig::save.</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (guids db).</source>
        <translation>[Build Tool] Не удаётся создать временный файл (guids db).</translation>
    </message>
</context>
<context>
    <name>CopyingHandler</name>
    <message>
        <source>[Build Tool] Target (%1) of the file (%2) leaves the build folder; the file is skipped.</source>
        <translation>[Build Tool] Цель (%1) файла (%2) выходит за пределы папки сборки; файл пропущен.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t write package (%1): %2.</source>
        <translation>[Build Tool] Не удаётся записать пакет (%1): %2.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t create directory (%1).</source>
        <translation>[Build Tool] Не удаётся создать папку (%1).</translation>
    </message>
    <message>
        <source>Copying - (%1)</source>
        <translation>Копирование - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy file from (%1) to (%2).</source>
        <translation>[Build Tool] Не удаётся скопировать файл из (%1) в (%2).</translation>
    </message>
    <message>
        <source>Packing - (%1)</source>
        <translation>Упаковка - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t open %1 file.</source>
        <translation>[Build Tool] Не удаётся открыть файл %1.</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t pack file (%1) to package (%2).</source>
        <translation>[Build Tool] Не удаётся упаковать файл (%1) в пакет (%2).</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read %1 file.</source>
        <translation>[Build Tool] Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>[Build Tool] %1 file(s) could not be written to the build.</source>
        <translation>[Build Tool] Файлов, которые не удалось записать в сборку: %1.</translation>
    </message>
</context>
<context>
    <name>CreateNodesAction</name>
    <message>
        <source>Create Nodes</source>
        <translation>Создать ноды</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>The desktop could not open a file manager. The location is:</source>
        <translation>Среде рабочего стола не удалось открыть файловый менеджер. Расположение:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>The desktop has no application to open this file. The file is:</source>
        <translation>В среде рабочего стола нет приложения, которое открыло бы этот файл. Файл:</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>The desktop could not open a web browser. The link is:</source>
        <translation>Среде рабочего стола не удалось открыть веб-браузер. Ссылка:</translation>
    </message>
    <message>
        <source>Select Track</source>
        <translation>Выбрать трек</translation>
    </message>
    <message>
        <source>Save Track</source>
        <translation>Сохранить трек</translation>
    </message>
    <message>
        <source>Tracks (*.track)</source>
        <translation>Треки (*.track)</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Выбрать материал</translation>
    </message>
</context>
<context>
    <name>EditorStopper</name>
    <message>
        <source>Pausing Editor modules.</source>
        <translation>Приостановка модулей редактора.</translation>
    </message>
</context>
<context>
    <name>EngineFilesSource</name>
    <message>
        <source>Preparing Engine files.</source>
        <translation>Подготовка файлов движка.</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] Не найден обязательный файл (%1).</translation>
    </message>
</context>
<context>
    <name>EngineInfo</name>
    <message>
        <source>[Build Tool] EngineInfo. Cannot detect a build configuration</source>
        <translation>[Build Tool] EngineInfo. Не удаётся определить конфигурацию сборки</translation>
    </message>
</context>
<context>
    <name>EngineViewportWindow</name>
    <message>
        <source>Engine Viewport</source>
        <translation>Вьюпорт движка</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>Post-processing...</source>
        <translation>Постобработка...</translation>
    </message>
</context>
<context>
    <name>ExtraEngineFilesSource</name>
    <message>
        <source>Preparing additional Engine files.</source>
        <translation>Подготовка дополнительных файлов движка.</translation>
    </message>
    <message>
        <source>[Build Tool] File doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] Файл не существует (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Video API (Direct X) is not available for Linux.</source>
        <translation>[Build Tool] Video API (Direct X) недоступен для Linux.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>DISCORD</source>
        <translation>DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with ORVANTA enthusiasts and the development team. Discuss in real-time what’s important for you.</source>
        <translation>Самый быстрый способ связаться с энтузиастами ORVANTA и командой разработчиков. Обсуждайте в реальном времени то, что важно для вас.</translation>
    </message>
    <message>
        <source>Open ORVANTA&apos;s official Discord channel</source>
        <translation>Открыть официальный канал ORVANTA в Discord</translation>
    </message>
    <message>
        <source>GETTING STARTED</source>
        <translation>НАЧАЛО РАБОТЫ</translation>
    </message>
    <message>
        <source>First time with ORVANTA? Start learning about its capabilities, terminology, and project workflow here.</source>
        <translation>Впервые работаете с ORVANTA? Начните здесь: возможности, терминология и порядок работы над проектом.</translation>
    </message>
    <message>
        <source>Read our &lt;b&gt;Getting Started&lt;/b&gt; section in our online documentation</source>
        <translation>Прочитайте раздел &lt;b&gt;Начало работы&lt;/b&gt; в нашей онлайн-документации</translation>
    </message>
    <message>
        <source>VIDEO TUTORIALS</source>
        <translation>ВИДЕОУРОКИ</translation>
    </message>
    <message>
        <source>Learn ORVANTA from UI to content optimization by watching our video tutorials.</source>
        <translation>Изучайте ORVANTA — от интерфейса до оптимизации контента — по нашим видеоурокам.</translation>
    </message>
    <message>
        <source>Watch our video tutorials on Youtube</source>
        <translation>Смотрите наши видеоуроки на YouTube</translation>
    </message>
    <message>
        <source>ONLINE DOCS</source>
        <translation>ОНЛАЙН-ДОКУМЕНТАЦИЯ</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within ORVANTA.</source>
        <translation>Наша подробная и хорошо структурированная документация охватывает все аспекты разработки в ORVANTA.</translation>
    </message>
    <message>
        <source>Read the latest online documentation at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>Читайте актуальную онлайн-документацию на &lt;b&gt;help.orvanta.example&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>ФОРУМ</translation>
    </message>
    <message>
        <source>Stuck on something? Ask the ORVANTA community on our user forum for advice.</source>
        <translation>Что-то не получается? Спросите совета у сообщества ORVANTA на нашем форуме.</translation>
    </message>
    <message>
        <source>Visit the user forum at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>Посетите форум пользователей на &lt;b&gt;help.orvanta.example&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show this at startup</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>You&apos;ve changed language settings, please restart OrvantaEditor to apply your changes!</source>
        <translation>Вы изменили язык интерфейса. Перезапустите OrvantaEditor, чтобы изменения вступили в силу.</translation>
    </message>
</context>
<context>
    <name>ImpostorGrabberWindow</name>
    <message>
        <source>Final Image</source>
        <translation>Итоговое изображение</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the final image (model as is) for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание итогового изображения (модель как есть) для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the final image name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени итогового изображения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Albedo</source>
        <translation>Альбедо</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the albedo texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание текстуры альбедо для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the albedo texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры альбедо.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормали</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the normals texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры нормалей.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Затенение</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the shading texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание текстуры затенения для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the shading texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры затенения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Baked AO</source>
        <translation>Запечённый AO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the baked AO texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание текстуры запечённого AO для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the baked ambient occlusion texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры запечённого фонового затенения (AO).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation>SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the SSAO texture (not ray-traced SSAO)  for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание текстуры SSAO (не SSAO с трассировкой лучей) для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the SSAO (not ray-traced SSAO) texture name.&lt;/p&gt;&lt;p&gt;The SSAO texture stores the screen-space ambient occlusion of the grabbed views.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры SSAO (не SSAO с трассировкой лучей).&lt;/p&gt;&lt;p&gt;Текстура SSAO хранит фоновое затенение в экранном пространстве для захваченных ракурсов.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Translucence</source>
        <translation>Просвечиваемость</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the translucence texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает создание текстуры просвечиваемости для импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the translucence texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры просвечиваемости.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if the depth texture should be generated for the impostor.&lt;/p&gt;&lt;p&gt;The depth texture lets the impostor&apos;s surface meet the ground and other objects at the right distance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Определяет, создавать ли текстуру глубины для импостора.&lt;/p&gt;&lt;p&gt;Текстура глубины позволяет поверхности импостора стыковаться с землёй и другими объектами на правильном расстоянии.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the depth texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени текстуры глубины.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Opacity Lerp Map</source>
        <translation>Карта интерполяции непрозрачности</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if an additional texture should be generated for the impostor. This texture is used for smooth linear interpolation when the camera rotates around the object avoiding abrupt switching between the sprites.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Определяет, создавать ли для импостора дополнительную текстуру. Она нужна для плавной линейной интерполяции при вращении камеры вокруг объекта, чтобы спрайты не переключались резко.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the opacity lerp map name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Постфикс имени карты интерполяции непрозрачности.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>With SSAO</source>
        <translation>С SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture stores color values multiplied by the SSAO coefficient.&lt;/p&gt;&lt;p&gt;Makes it possible to improve the relief effect of the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура альбедо хранит значения цвета, умноженные на коэффициент SSAO.&lt;/p&gt;&lt;p&gt;Позволяет усилить рельефность импостора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Without SSAO</source>
        <translation>Без SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture simply stores color values from the albedo buffer.&lt;/p&gt;&lt;p&gt;When selected, generated impostors look brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура альбедо просто хранит значения цвета из буфера альбедо.&lt;/p&gt;&lt;p&gt;В этом режиме созданные импосторы выглядят светлее.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Vegetation</source>
        <translation>Для растительности</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture will look rounded (i.e. it differs from the normal data stored in the normal buffer).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура нормалей будет выглядеть скруглённой (т. е. будет отличаться от данных в буфере нормалей).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Other Objects</source>
        <translation>Для других объектов</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture simply stores values from the normal buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура нормалей просто хранит значения из буфера нормалей.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture stores information on vegetation translucence. It imitates translucency of a tree crown at the edges.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура просвечиваемости хранит сведения о просвечиваемости растительности. Она имитирует просвечивание кроны дерева по краям.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture simply stores data from the translucence buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Захваченная текстура просвечиваемости просто хранит данные из буфера просвечиваемости.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Impostors Creator</source>
        <translation>Создание импосторов</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Текстуры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create impostor for the selected object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Создать импостор для выделенного объекта.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file format</source>
        <translation>Формат файла текстуры</translation>
    </message>
    <message>
        <source>&lt;p&gt;Resolution of the grabbed texture.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Разрешение захваченной текстуры.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates horizontally around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Количество кадров, захватываемых в текстуру импостора при вращении камеры вокруг объекта по горизонтали.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of samples per pixel used for supersampling.&lt;/p&gt;&lt;p&gt;Higher values give smoother edges and take longer to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Количество сэмплов на пиксель при суперсэмплинге.&lt;/p&gt;&lt;p&gt;Чем больше значение, тем глаже края и тем дольше захват.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates vertically around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Количество кадров, захватываемых в текстуру импостора при вращении камеры вокруг объекта по вертикали.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aspect ratio (width/height) of the grabbed textures.&lt;/p&gt;&lt;p&gt;Fit it to the object&apos;s shape to use the texture&apos;s pixels best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Соотношение сторон (ширина/высота) захваченных текстур.&lt;/p&gt;&lt;p&gt;Подберите его под форму объекта, чтобы пиксели текстуры использовались наилучшим образом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Texture padding.&lt;/p&gt;&lt;p&gt;The recommended value is &lt;b&gt;256&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Отступ текстуры.&lt;/p&gt;&lt;p&gt;Рекомендуемое значение — &lt;b&gt;256&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Фи</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Суперсэмплинг</translation>
    </message>
    <message>
        <source>Theta</source>
        <translation>Тета</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>Создание импосторов</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>Имя «%1» не может содержать «/», «\» или «..».</translation>
    </message>
    <message>
        <source>Grabbing Impostor Textures...</source>
        <translation>Захват текстур импостора...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The impostor of &quot;%1&quot; could not be created: the node has nothing to grab.</source>
        <translation>Не удалось создать импостор для «%1»: у ноды нечего захватывать.</translation>
    </message>
    <message>
        <source>Select one node to create its impostor.</source>
        <translation>Выделите одну ноду, чтобы создать её импостор.</translation>
    </message>
    <message>
        <source>The selected node has no size to grab.</source>
        <translation>У выделенной ноды нулевой размер: захватывать нечего.</translation>
    </message>
    <message>
        <source>Tick at least one texture.</source>
        <translation>Отметьте хотя бы одну текстуру.</translation>
    </message>
    <message>
        <source>The resolution is too small for this Phi, Theta and Aspect: a view would be under one pixel.</source>
        <translation>Разрешение слишком мало для таких значений Фи, Тета и соотношения сторон: ракурс получился бы меньше одного пикселя.</translation>
    </message>
    <message>
        <source>The supersampled views would be larger than 16384 pixels: lower the resolution or the supersampling.</source>
        <translation>С суперсэмплингом ракурсы были бы больше 16384 пикселей: уменьшите разрешение или суперсэмплинг.</translation>
    </message>
    <message>
        <source>A postfix may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: &quot;%1&quot;.</source>
        <translation>Постфикс не может содержать «/», «\» или «..»: «%1».</translation>
    </message>
</context>
<context>
    <name>Impostors::GrabberTool</name>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material and node need the base material &quot;%1&quot;, which the project&apos;s data lacks.</source>
        <translation>Атласы импостора сохранены, но его материалу и ноде нужен базовый материал «%1», которого нет в данных проекта.</translation>
    </message>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material &quot;%1&quot; could not be made from &quot;%2&quot;.</source>
        <translation>Атласы импостора сохранены, но его материал «%1» не удалось создать из «%2».</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Surface Name</source>
        <translation>Имя поверхности</translation>
    </message>
    <message>
        <source>Mesh Name</source>
        <translation>Имя меша</translation>
    </message>
    <message>
        <source>World Node</source>
        <translation>Нода мира</translation>
    </message>
    <message>
        <source>Mesh Instances</source>
        <translation>Экземпляры меша</translation>
    </message>
    <message>
        <source>Polygons Per Surface</source>
        <translation>Полигонов на поверхность</translation>
    </message>
    <message>
        <source>Viewport Polygons</source>
        <translation>Полигоны во вьюпорте</translation>
    </message>
    <message>
        <source>Shadow Polygons</source>
        <translation>Полигоны теней</translation>
    </message>
    <message>
        <source>Reflection Polygons</source>
        <translation>Полигоны отражений</translation>
    </message>
    <message>
        <source>Sum Polygons</source>
        <translation>Всего полигонов</translation>
    </message>
    <message>
        <source>Min Visibility</source>
        <translation>Мин. видимость</translation>
    </message>
    <message>
        <source>Max Visibility</source>
        <translation>Макс. видимость</translation>
    </message>
    <message>
        <source>Min Fade</source>
        <translation>Мин. затухание</translation>
    </message>
    <message>
        <source>Max Fade</source>
        <translation>Макс. затухание</translation>
    </message>
    <message>
        <source>Min Parent</source>
        <translation>Мин. родитель</translation>
    </message>
    <message>
        <source>Max Parent</source>
        <translation>Макс. родитель</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Коллизия</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Физическое пересечение</translation>
    </message>
    <message>
        <source>Lightmap</source>
        <translation>Лайтмап</translation>
    </message>
    <message>
        <source>Custom Surface Texture</source>
        <translation>Пользовательская текстура поверхности</translation>
    </message>
    <message>
        <source>Lighting Mode</source>
        <translation>Режим освещения</translation>
    </message>
    <message>
        <source>Cast Omni And Proj Shadows</source>
        <translation>Тени от источников Omni и Proj</translation>
    </message>
    <message>
        <source>Cast World Shadows</source>
        <translation>Тени от World Light</translation>
    </message>
    <message>
        <source>Cast Environment Probe Shadows</source>
        <translation>Тени в Environment Probe</translation>
    </message>
    <message>
        <source>VRAM Size</source>
        <translation>Размер в VRAM</translation>
    </message>
    <message>
        <source>RAM Size</source>
        <translation>Размер в RAM</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Размер на диске</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>DIP</translation>
    </message>
    <message>
        <source>Sum Dips</source>
        <translation>Всего DIP</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статический</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамический</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>LightBakingTool::ProgressWidget</name>
    <message>
        <source>Stop Baking</source>
        <translation>Остановить запекание</translation>
    </message>
    <message>
        <source>Baking Lighting</source>
        <translation>Запекание освещения</translation>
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
        <translation>Параметры запекания</translation>
    </message>
    <message>
        <source>Fixed by the engine for every bake.</source>
        <translation>Задано движком для каждого запекания.</translation>
    </message>
    <message>
        <source>Rays per vertex</source>
        <translation>Лучей на вершину</translation>
    </message>
    <message>
        <source>Vertices per frame</source>
        <translation>Вершин за кадр</translation>
    </message>
    <message>
        <source>Light Baking</source>
        <translation>Запекание освещения</translation>
    </message>
    <message>
        <source>Baking: %1%</source>
        <translation>Запекание: %1%</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>Остановить запекание</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>Запечь освещение</translation>
    </message>
</context>
<context>
    <name>LightMeterMaxIntensityWidget</name>
    <message>
        <source>Light Meter Max</source>
        <translation>Максимум люксметра</translation>
    </message>
    <message>
        <source>Readings at this value show red, above it white. A white surface in full light reads %1.</source>
        <translation>Показания, равные этому значению, отображаются красным, выше него — белым. Белая поверхность при полном освещении показывает %1.</translation>
    </message>
</context>
<context>
    <name>MainExeFilesSource</name>
    <message>
        <source>Preparing main executable file.</source>
        <translation>Подготовка главного исполняемого файла.</translation>
    </message>
    <message>
        <source>[Build Tool] Required file doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] Обязательный файл не существует (%1).</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Сохранить мир</translation>
    </message>
    <message>
        <source>Close World</source>
        <translation>Закрыть мир</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Asset Browser</source>
        <translation>Браузер ассетов</translation>
    </message>
    <message>
        <source>World Hierarchy</source>
        <translation>Иерархия мира</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Editor Viewport</source>
        <translation>Вьюпорт редактора</translation>
    </message>
    <message>
        <source>Engine Viewport</source>
        <translation>Вьюпорт движка</translation>
    </message>
    <message>
        <source>Reset Windows Layout</source>
        <translation>Сбросить раскладку окон</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Создать сборку</translation>
    </message>
    <message>
        <source>Asset Cleaner</source>
        <translation>Очистка ассетов</translation>
    </message>
    <message>
        <source>Content Profiler</source>
        <translation>Профайлер контента</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <source>Light Baking</source>
        <translation>Запекание освещения</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>Создание импосторов</translation>
    </message>
    <message>
        <source>Randomizer</source>
        <translation>Рандомайзер</translation>
    </message>
    <message>
        <source>Video Grabber</source>
        <translation>Видеозахват</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>MaterialEditor::MatGraphWindow</name>
    <message>
        <source>Nodes</source>
        <translation>Ноды</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Нода</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Базовый цвет</translation>
    </message>
    <message>
        <source>Albedo Texture</source>
        <translation>Текстура альбедо</translation>
    </message>
    <message>
        <source>UV Scale</source>
        <translation>Масштаб UV</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Missing assets, kept as the graph names them: %1</source>
        <translation>Отсутствующие ассеты, оставленные под именами из графа: %1</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>Граф материала</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save them before closing?</source>
        <translation>В «%1» есть несохранённые изменения. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MaterialGraph::MatGraphDocument</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 at byte %3.</source>
        <translation>Файл «%1» повреждён: %2 в байте %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no material graph.</source>
        <translation>Файл «%1» не содержит граф материала.</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Нода %1</translation>
    </message>
    <message>
        <source>Nothing was read from &quot;%1&quot;, so nothing is written.</source>
        <translation>Из «%1» ничего не прочитано, поэтому ничего не записывается.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read any more, so nothing is written.</source>
        <translation>Файл «%1» больше не читается, поэтому ничего не записывается.</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>Не удаётся записать файл %1. Диск заполнен?</translation>
    </message>
</context>
<context>
    <name>MeshAnimationsWidget</name>
    <message>
        <source>Mesh Animation - %1</source>
        <translation>Анимация меша - %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Кадр %1 из %2</translation>
    </message>
    <message>
        <source>No frames</source>
        <translation>Нет кадров</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>NodeFields</name>
    <message>
        <source>A node needs a name.</source>
        <translation>У ноды должно быть имя.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» — не число.</translation>
    </message>
    <message>
        <source>A scale of 0 is not allowed.</source>
        <translation>Масштаб 0 недопустим.</translation>
    </message>
</context>
<context>
    <name>OrvantaEditor</name>
    <message>
        <source>OrvantaEditor Crash</source>
        <translation>Сбой OrvantaEditor</translation>
    </message>
    <message>
        <source>Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.
A crash dump has been saved to:
%1

Do you want to open the crash dump folder?</source>
        <translation>К сожалению, в работе OrvantaEditor произошёл сбой. Приносим извинения за доставленные неудобства.
Дамп сбоя сохранён в:
%1

Открыть папку с дампом сбоя?</translation>
    </message>
</context>
<context>
    <name>OrvantaEditor::Presenter</name>
    <message>
        <source>Initializing engine...</source>
        <translation>Инициализация движка...</translation>
    </message>
    <message>
        <source>Shaders Compilation... %1%</source>
        <translation>Компиляция шейдеров... %1%</translation>
    </message>
    <message>
        <source>If it&apos;s too slow, open data/configs/default.boot and change materials_loading_mode to 1.</source>
        <translation>Если это происходит слишком медленно, откройте data/configs/default.boot и установите materials_loading_mode в 1.</translation>
    </message>
    <message>
        <source>Please, don&apos;t modify &quot;auto_quit&quot; variable. Editor is responsible for shutting down the Engine.</source>
        <translation>Пожалуйста, не изменяйте переменную «auto_quit». Завершением работы движка управляет редактор.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>%1 2019-2026 Orvanta Technologies. All rights reserved.</source>
        <translation>%1 2019-2026 Orvanta Technologies. Все права защищены.</translation>
    </message>
    <message>
        <source>Engine Start Failed</source>
        <translation>Не удалось запустить движок</translation>
    </message>
    <message>
        <source>The engine could not be started:
%1

See the log for details:
%2</source>
        <translation>Не удалось запустить движок:
%1

Подробности смотрите в журнале:
%2</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>Текущий мир содержит несохранённые изменения.
Сохранить их перед экспортом проекта?</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Проект уже открыт</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor (process %2).

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>Проект «%1» уже открыт в другом редакторе (процесс %2).

Сначала закройте тот редактор: два редактора в одном проекте перезаписывали бы файлы друг друга.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor.

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>Проект «%1» уже открыт в другом редакторе.

Сначала закройте тот редактор: два редактора в одном проекте перезаписывали бы файлы друг друга.</translation>
    </message>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Создать мир</translation>
    </message>
    <message>
        <source>Create Landscape Layer Map</source>
        <translation>Создать карту слоя ландшафта</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>Граф материала</translation>
    </message>
    <message>
        <source>Material Subgraph</source>
        <translation>Подграф материала</translation>
    </message>
    <message>
        <source>Create Material</source>
        <translation>Создать материал</translation>
    </message>
    <message>
        <source>Inherit From Base Material</source>
        <translation>Наследовать от базового материала</translation>
    </message>
    <message>
        <source>Create Code</source>
        <translation>Создать код</translation>
    </message>
    <message>
        <source>C# Component</source>
        <translation>Компонент C#</translation>
    </message>
    <message>
        <source>Base Material</source>
        <translation>Базовый материал</translation>
    </message>
    <message>
        <source>Decal</source>
        <translation>Декаль</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>Opaque Tessellated</source>
        <translation>Непрозрачный с тесселяцией</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Transparent Tessellated</source>
        <translation>Прозрачный с тесселяцией</translation>
    </message>
    <message>
        <source>Unlit</source>
        <translation>Неосвещаемый</translation>
    </message>
    <message>
        <source>Unlit Tessellated</source>
        <translation>Неосвещаемый с тесселяцией</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Меш</translation>
    </message>
    <message>
        <source>Custom Post</source>
        <translation>Пользовательский постпроцесс</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычислительный</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>Фрагментный</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрический</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>Вершинный</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Шейдер</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;. Will use the default cache directory: &quot;%2&quot;.</source>
        <translation>Папка кэша недоступна для записи: «%1». Будет использована папка кэша по умолчанию: «%2».</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;.</source>
        <translation>Папка кэша недоступна для записи: «%1».</translation>
    </message>
    <message>
        <source>Assets Using This One</source>
        <translation>Ассеты, использующие этот ассет</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Ноды мира, использующие этот ассет</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>Используемые ассеты</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Анализ ассетов проекта. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
    <message>
        <source>There are no selected assets.</source>
        <translation>Нет выбранных ассетов.</translation>
    </message>
    <message>
        <source>Select Asset To Replace</source>
        <translation>Выбрать ассет для замены</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Заменить ссылки на ассет</translation>
    </message>
    <message>
        <source>Selected asset(s) will be permanently replaced in all other assets using them in this project.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Выбранные ассеты будут безвозвратно заменены во всех ассетах проекта, которые их используют.
Продолжить?
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ассеты</translation>
    </message>
    <message>
        <source>Replacing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Замена ассетов в проекте. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
    <message>
        <source>A property with the specified name (%1) already exists in the project. Please try setting another name.</source>
        <translation>Свойство с указанным именем (%1) уже есть в проекте. Попробуйте задать другое имя.</translation>
    </message>
    <message>
        <source>Can&apos;t rename C# Component. The name (%1) is invalid. Please try setting another name.</source>
        <translation>Не удаётся переименовать компонент C#: имя (%1) недопустимо. Попробуйте задать другое имя.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Project Migration Failed</source>
        <translation>Ошибка миграции проекта</translation>
    </message>
    <message>
        <source>Initializing material graphs...</source>
        <translation>Инициализация графов материалов...</translation>
    </message>
    <message>
        <source>Initializing assets...</source>
        <translation>Инициализация ассетов...</translation>
    </message>
    <message>
        <source>Initializing assets... %2%</source>
        <translation>Инициализация ассетов... %2%</translation>
    </message>
    <message>
        <source>Initializing auxiliary systems...</source>
        <translation>Инициализация вспомогательных систем...</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>Импортировать пакет</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
    <message>
        <source>Trovehall Package History</source>
        <translation>История пакетов Trovehall</translation>
    </message>
    <message>
        <source>Precompile All Shaders</source>
        <translation>Предварительно компилировать все шейдеры</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает принудительную компиляцию всех шейдеров проекта.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Кэш шейдеров необходим для оптимальной и стабильной производительности. Если отключить создание кэша, во время работы будет множество фризов!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Измерять производительность без полностью созданного кэша шейдеров бессмысленно!&lt;/p&gt;&lt;p&gt;Эту опцию можно временно отключить, но обязательно включите её снова, прежде чем передавать финальную сборку заказчикам. Помните: кэш шейдеров создаётся только один раз, уже закэшированный шейдер повторно не компилируется.&lt;/p&gt;&lt;p&gt;Дополнительное создание кэша шейдеров можно также включить при создании финальной сборки в инструменте &lt;b&gt;Создать сборку&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>Менеджер плагинов редактора</translation>
    </message>
    <message>
        <source>Project build successful</source>
        <translation>Проект успешно собран</translation>
    </message>
    <message>
        <source>Failed to build your project</source>
        <translation>Не удалось собрать проект</translation>
    </message>
    <message>
        <source>All your C# components were built successfully.</source>
        <translation>Все компоненты C# успешно собраны.</translation>
    </message>
    <message>
        <source>Errors were detected while building some of your C# components. Click this message for details.</source>
        <translation>При сборке некоторых компонентов C# обнаружены ошибки. Щёлкните это сообщение, чтобы узнать подробности.</translation>
    </message>
    <message>
        <source>Failed to create destination folder</source>
        <translation>Не удалось создать папку назначения</translation>
    </message>
    <message>
        <source>Build Folder is not empty. All the files it contains will be deleted permanently.
Are you sure you want to continue?</source>
        <translation>Папка сборки не пуста. Все содержащиеся в ней файлы будут удалены безвозвратно.
Вы уверены, что хотите продолжить?</translation>
    </message>
    <message>
        <source>The build&apos;s output folder will be deleted with everything in it, hidden files included:
%1</source>
        <translation>Выходная папка сборки будет удалена со всем содержимым, включая скрытые файлы:
%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Сохранить мир</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>Текущий мир содержит несохранённые изменения.
Сохранить их перед сборкой проекта?</translation>
    </message>
</context>
<context>
    <name>OutputDirRemover</name>
    <message>
        <source>Removing build output directory.</source>
        <translation>Удаление выходной папки сборки.</translation>
    </message>
</context>
<context>
    <name>PluginFilesSource</name>
    <message>
        <source>Preparing plugin files.</source>
        <translation>Подготовка файлов плагинов.</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin (%1) is skipped: its name or folder would leave the build folder.</source>
        <translation>[Build Tool] Плагин (%1) пропущен: его имя или папка вышли бы за пределы папки сборки.</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin file not found (%1).</source>
        <translation>[Build Tool] Файл плагина не найден (%1).</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin dependency file not found (%1).</source>
        <translation>[Build Tool] Файл зависимости плагина не найден (%1).</translation>
    </message>
</context>
<context>
    <name>PrecompileAllShadersPopupWidget</name>
    <message>
        <source>Turn Off Shaders Precompilation</source>
        <translation>Отключить предварительную компиляцию шейдеров</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает принудительную компиляцию всех шейдеров проекта.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Кэш шейдеров необходим для оптимальной и стабильной производительности. Если отключить создание кэша, во время работы будет множество фризов!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Измерять производительность без полностью созданного кэша шейдеров бессмысленно!&lt;/p&gt;&lt;p&gt;Эту опцию можно временно отключить, но обязательно включите её снова, прежде чем передавать финальную сборку заказчикам. Помните: кэш шейдеров создаётся только один раз, уже закэшированный шейдер повторно не компилируется.&lt;/p&gt;&lt;p&gt;Дополнительное создание кэша шейдеров можно также включить при создании финальной сборки в инструменте &lt;b&gt;Создать сборку&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Compiling shaders:</source>
        <translation>Компиляция шейдеров:</translation>
    </message>
    <message>
        <source>Current material:</source>
        <translation>Текущий материал:</translation>
    </message>
    <message>
        <source>1 material remaining</source>
        <translation>Остался 1 материал</translation>
    </message>
    <message numerus="yes">
        <source>%n materials remaining</source>
        <translation>
            <numerusform>Остался %n материал</numerusform>
            <numerusform>Осталось %n материала</numerusform>
            <numerusform>Осталось %n материалов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrecompileShaders</name>
    <message>
        <source>Create Materials - %1%.</source>
        <translation>Создание материалов - %1%.</translation>
    </message>
    <message>
        <source>Shaders compilation - %1%.</source>
        <translation>Компиляция шейдеров - %1%.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>The launcher configuration (%1) cannot be read: %2.</source>
        <translation>Не удаётся прочитать конфигурацию лаунчера (%1): %2.</translation>
    </message>
    <message>
        <source>The application cannot be started: %1.</source>
        <translation>Не удаётся запустить приложение: %1.</translation>
    </message>
</context>
<context>
    <name>QToolBar</name>
    <message>
        <source>Tool Bar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>RandomizerWidget</name>
    <message>
        <source>Randomizer</source>
        <translation>Рандомайзер</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальное смещение выделенных нод по оси X, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальное смещение выделенных нод по оси Y, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальное смещение выделенных нод по оси Z, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальное смещение выделенных нод по оси X, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальное смещение выделенных нод по оси Y, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальное смещение выделенных нод по оси Z, в единицах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный угол поворота выделенных нод вокруг оси X, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный угол поворота выделенных нод вокруг оси Y, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный угол поворота выделенных нод вокруг оси Z, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный угол поворота выделенных нод вокруг оси X, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный угол поворота выделенных нод вокруг оси Y, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный угол поворота выделенных нод вокруг оси Z, в градусах.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>&lt;p&gt;To downscale  selected nodes, specify values in range &lt;b&gt;[0;1)&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Чтобы уменьшить выделенные ноды, укажите значения в диапазоне &lt;b&gt;[0;1)&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный коэффициент масштаба выделенных нод по оси X.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный коэффициент масштаба выделенных нод по оси Y.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Минимальный коэффициент масштаба выделенных нод по оси Z.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный коэффициент масштаба выделенных нод по оси X.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный коэффициент масштаба выделенных нод по оси Y.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Максимальный коэффициент масштаба выделенных нод по оси Z.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Uniform scale</source>
        <translation>Равномерный масштаб</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles uniform scale on and off.&lt;/p&gt;&lt;p&gt;When enabled a single scaling factor range will be used for all axes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает равномерное масштабирование.&lt;/p&gt;&lt;p&gt;Если включено, для всех осей используется один диапазон коэффициента масштаба.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Place Nodes as NodeReference</source>
        <translation>Размещать ноды как NodeReference</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles adding the specified nodes as &lt;em&gt;NodeReferences&lt;/em&gt; to the scene on and off.&lt;/p&gt;&lt;p&gt;When disabled, the replaced nodes will change their types to the types of the replacing nodes stored in the &lt;b&gt;*.node&lt;/b&gt; files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает добавление указанных нод в сцену в виде &lt;em&gt;NodeReference&lt;/em&gt;.&lt;/p&gt;&lt;p&gt;Если выключено, заменяемые ноды примут типы заменяющих нод, сохранённых в файлах &lt;b&gt;*.node&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Ноды</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new &lt;b&gt;*.node&lt;/b&gt; or &lt;b&gt;*. mesh&lt;/b&gt; file to be used to replace selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Добавить файл &lt;b&gt;*.node&lt;/b&gt; или &lt;b&gt;*.mesh&lt;/b&gt;, которым будут заменяться выделенные ноды.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>&lt;p&gt;Replace selected nodes with the ones taken randomly from the list above, having ther transformation parameters set randomly according to specified ranges for translation, rotation and scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Заменить выделенные ноды случайно выбранными из списка выше и задать им случайные параметры трансформации в указанных диапазонах смещения, поворота и масштаба.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveNodesAction</name>
    <message>
        <source>Delete Nodes</source>
        <translation>Удалить ноды</translation>
    </message>
</context>
<context>
    <name>RenameNodesAction</name>
    <message>
        <source>Rename Nodes</source>
        <translation>Переименовать ноды</translation>
    </message>
</context>
<context>
    <name>ReparentNodesAction</name>
    <message>
        <source>Reparent Nodes</source>
        <translation>Сменить родителя нод</translation>
    </message>
</context>
<context>
    <name>ResettableWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>ScriptLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (script).</source>
        <translation>Подготовка файлов лаунчера (скрипт).</translation>
    </message>
</context>
<context>
    <name>SelectionAction</name>
    <message>
        <source>Change Selection</source>
        <translation>Изменить выделение</translation>
    </message>
</context>
<context>
    <name>SetNodeTransformAction</name>
    <message>
        <source>Transform Nodes</source>
        <translation>Трансформировать ноды</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Show tool-tips</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>txt, csv, json</source>
        <translation>txt, csv, json</translation>
    </message>
    <message>
        <source>Extensions of your own plain-text files; they are searched for asset references.</source>
        <translation>Расширения ваших собственных текстовых файлов; в них ищутся ссылки на ассеты.</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>User text file extensions</source>
        <translation>Расширения пользовательских текстовых файлов</translation>
    </message>
    <message>
        <source>Restart the editor to use the new interface language.</source>
        <translation>Перезапустите редактор, чтобы применить новый язык интерфейса.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file extension: use letters, digits, &apos;_&apos; and &apos;-&apos; only.</source>
        <translation>«%1» — не расширение файла: допускаются только буквы, цифры, «_» и «-».</translation>
    </message>
</context>
<context>
    <name>ShadersCompilationPopupWidget</name>
    <message>
        <source>Compiling Shaders</source>
        <translation>Компиляция шейдеров</translation>
    </message>
</context>
<context>
    <name>SoundFilesSource</name>
    <message>
        <source>Preparing a sound library.</source>
        <translation>Подготовка звуковой библиотеки.</translation>
    </message>
    <message>
        <source>[Build Tool] File not found (%1).</source>
        <translation>[Build Tool] Файл не найден (%1).</translation>
    </message>
</context>
<context>
    <name>TextureScreenDensityWidget</name>
    <message>
        <source>Texels per unit</source>
        <translation>Текселей на единицу</translation>
    </message>
    <message>
        <source>No texture</source>
        <translation>Нет текстуры</translation>
    </message>
</context>
<context>
    <name>ThumbnailsGenerationPopupWidget</name>
    <message>
        <source>Thumbnails Generation</source>
        <translation>Создание миниатюр</translation>
    </message>
    <message>
        <source>Current Asset:</source>
        <translation>Текущий ассет:</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Can&apos;t save track
</source>
        <translation>Не удаётся сохранить трек
</translation>
    </message>
    <message>
        <source>Can&apos;t load track
</source>
        <translation>Не удаётся загрузить трек
</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Tracker - %1</source>
        <translation>Трекер - %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Clear tracks?</source>
        <translation>Очистить треки?</translation>
    </message>
</context>
<context>
    <name>UserFilesSource</name>
    <message>
        <source>Preparing user files.</source>
        <translation>Подготовка пользовательских файлов.</translation>
    </message>
    <message>
        <source>[Build Tool] The copy rule from (%1) to (%2) is skipped: its target leaves the build folder.</source>
        <translation>[Build Tool] Правило копирования из (%1) в (%2) пропущено: его цель выходит за пределы папки сборки.</translation>
    </message>
    <message>
        <source>[Build Tool] No files will be copied from this path (%1).</source>
        <translation>[Build Tool] Из этого пути (%1) не будет скопировано ни одного файла.</translation>
    </message>
    <message>
        <source>[Build Tool] Path (and/or wildcard) not recognized (%1).</source>
        <translation>[Build Tool] Путь (и/или шаблон) не распознан (%1).</translation>
    </message>
</context>
<context>
    <name>VideoGrabberController</name>
    <message>
        <source>Error grabbing sequence: the track&apos;s length or unit time is not valid</source>
        <translation>Ошибка захвата последовательности: недопустимая длина трека или единица времени</translation>
    </message>
    <message>
        <source>Error grabbing sequence: track not specified</source>
        <translation>Ошибка захвата последовательности: трек не указан</translation>
    </message>
    <message>
        <source>Error grabbing sequence: failed to load track &quot;%1&quot;</source>
        <translation>Ошибка захвата последовательности: не удалось загрузить трек «%1»</translation>
    </message>
</context>
<context>
    <name>VideoGrabberForm</name>
    <message>
        <source>Video Grabber</source>
        <translation>Видеозахват</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a single screenshot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Сделать один скриншот.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Один кадр</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a sequence of screenshots with the specified FPS according to the loaded &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Сделать серию скриншотов с заданным FPS по загруженному файлу &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>&lt;p&gt;Frame rate of the track animation to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Частота кадров анимации трека при захвате.&lt;/p&gt;</translation>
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
        <translation>Трек</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to a &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Путь к файлу &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracker file</source>
        <translation>Файл трекера</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>&lt;p&gt;Camera, the viewport of which should be captured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Камера, вьюпорт которой нужно захватить.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update the list of available cameras.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Обновить список доступных камер.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Прогрев</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warm up of the video grabber: the number of frames to skip before capturing the viewport.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Прогрев видеозахвата: сколько кадров пропустить, прежде чем захватывать вьюпорт.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>кадров</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Output width.</source>
        <translation>Ширина на выходе.</translation>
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
        <translation>Высота на выходе.</translation>
    </message>
    <message>
        <source>1080</source>
        <translation>1080</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset to the current viewport resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Сбросить к текущему разрешению вьюпорта.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>&lt;p&gt;Anti-aliasing mode for the output image.&lt;/p&gt;
&lt;p&gt;The image is captured with the output resolution multiplied by the specified value (by 2 or 4) and then it is resized to the initial output resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Режим сглаживания выходного изображения.&lt;/p&gt;
&lt;p&gt;Изображение захватывается в выходном разрешении, умноженном на указанное значение (2 или 4), а затем уменьшается до исходного выходного разрешения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Выходные файлы</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Destination folder.</source>
        <translation>Папка назначения.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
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
        <translation>dds 8 бит</translation>
    </message>
    <message>
        <source>dds 10bit</source>
        <translation>dds 10 бит</translation>
    </message>
    <message>
        <source>dds 16bit</source>
        <translation>dds 16 бит</translation>
    </message>
    <message>
        <source>8 bit per channel</source>
        <translation>8 бит на канал</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles capturing of the transparent background of the scene on and off.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает захват прозрачного фона сцены.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Background alpha mask</source>
        <translation>Альфа-маска фона</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>Захватить</translation>
    </message>
    <message>
        <source>16 bit per channel</source>
        <translation>16 бит на канал</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation>Не удаётся сохранить файл: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Resolution settings are very high and driver can crash during capturing.</source>
        <translation>Разрешение очень высокое: драйвер может аварийно завершиться во время захвата.</translation>
    </message>
    <message>
        <source>Proceed anyway?</source>
        <translation>Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Sequence saved</source>
        <translation>Последовательность сохранена</translation>
    </message>
    <message>
        <source>File saved: %1</source>
        <translation>Файл сохранён: %1</translation>
    </message>
    <message>
        <source>Save path</source>
        <translation>Путь сохранения</translation>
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
        <translation>кадров</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Grabbing...</source>
        <translation>Захват...</translation>
    </message>
    <message>
        <source>%1 / %2 frames</source>
        <translation>Кадр %1 из %2</translation>
    </message>
</context>
<context>
    <name>VideoGrabberState</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can&apos;t find &quot;%1&quot; player</source>
        <translation>Не удаётся найти плеер «%1»</translation>
    </message>
</context>
<context>
    <name>ViewportManager</name>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>Отладочный режим</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>С затенением</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Люксметр</translation>
    </message>
    <message>
        <source>Texture Density</source>
        <translation>Плотность текстур</translation>
    </message>
    <message>
        <source>Texture Density, Close Up</source>
        <translation>Плотность текстур, крупный план</translation>
    </message>
    <message>
        <source>Scene Viewport</source>
        <translation>Вьюпорт сцены</translation>
    </message>
    <message>
        <source>Scene Viewport %1</source>
        <translation>Вьюпорт сцены %1</translation>
    </message>
</context>
<context>
    <name>ViewportWindowScene</name>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
</context>
<context>
    <name>WindowsDefenderDisabler</name>
    <message>
        <source>Editor startup takes too much time.</source>
        <translation>Запуск редактора занимает слишком много времени.</translation>
    </message>
    <message>
        <source>This may be caused by Windows Defender (Microsoft Defender), do you want to disable Defender checks for the following paths?</source>
        <translation>Это может быть вызвано Защитником Windows (Microsoft Defender). Отключить проверки Защитника для следующих путей?</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>WorldControls</name>
    <message>
        <source>Save World</source>
        <translation>Сохранить мир</translation>
    </message>
    <message>
        <source>The world &quot;%1&quot; contains unsaved changes.
Do you want to save them?</source>
        <translation>В мире «%1» есть несохранённые изменения.
Сохранить их?</translation>
    </message>
    <message>
        <source>Cannot open a world: the assets are not loaded.</source>
        <translation>Не удаётся открыть мир: ассеты не загружены.</translation>
    </message>
    <message>
        <source>Cannot open world %1: no world asset has this GUID.</source>
        <translation>Не удаётся открыть мир %1: нет ассета мира с таким GUID.</translation>
    </message>
    <message>
        <source>Cannot save the world: no world is open.</source>
        <translation>Не удаётся сохранить мир: ни один мир не открыт.</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>Не удаётся записать файл %1. Диск заполнен?</translation>
    </message>
</context>
<context>
    <name>as::AssetFileActions</name>
    <message>
        <source>Assets</source>
        <translation>Ассеты</translation>
    </message>
    <message>
        <source>Delete Assets</source>
        <translation>Удалить ассеты</translation>
    </message>
    <message>
        <source>These files cannot be deleted: the editor cannot write them.
%1</source>
        <translation>Эти файлы нельзя удалить: у редактора нет к ним доступа на запись.
%1</translation>
    </message>
    <message>
        <source>Delete these files?
%1

%2</source>
        <translation>Удалить эти файлы?
%1

%2</translation>
    </message>
    <message>
        <source>These files could not be deleted (the log says why):
%1</source>
        <translation>Не удалось удалить эти файлы (причина указана в журнале):
%1</translation>
    </message>
</context>
<context>
    <name>as::AssetListPresenter</name>
    <message>
        <source>Replace Asset Links</source>
        <translation>Заменить ссылки на ассет</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
</context>
<context>
    <name>as::AssetManager</name>
    <message>
        <source>The last import of this file failed; import it again to see why.</source>
        <translation>Последний импорт этого файла завершился ошибкой; импортируйте его снова, чтобы узнать причину.</translation>
    </message>
</context>
<context>
    <name>as::AssetOperationChecker</name>
    <message>
        <source>The selected assets will be deleted permanently, with their runtime files. You cannot undo this action.</source>
        <translation>Выбранные ассеты будут безвозвратно удалены вместе с их рантайм-файлами. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The landscape layer map %1 holds terrain data: worlds that use it lose that terrain.</source>
        <translation>Карта слоя ландшафта %1 содержит данные ландшафта: миры, которые её используют, потеряют этот ландшафт.</translation>
    </message>
    <message>
        <source>%1 keeps the parameters of the project&apos;s C# components: it cannot be removed or moved.</source>
        <translation>%1 хранит параметры компонентов C# проекта: его нельзя удалить или переместить.</translation>
    </message>
</context>
<context>
    <name>as::AssetWriteAccess</name>
    <message>
        <source>%1 cannot be renamed: the editor cannot write it.</source>
        <translation>%1 нельзя переименовать: у редактора нет к нему доступа на запись.</translation>
    </message>
</context>
<context>
    <name>as::Browser</name>
    <message>
        <source>Asset Browser</source>
        <translation>Браузер ассетов</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Ошибка импорта: %1</translation>
    </message>
    <message>
        <source>%1: a plain file, copied into builds as it is.</source>
        <translation>%1: обычный файл, копируется в сборки как есть.</translation>
    </message>
    <message>
        <source>The asset is no longer in the project.</source>
        <translation>Ассета больше нет в проекте.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a name cannot hold a folder separator.</source>
        <translation>«%1»: имя не может содержать разделитель папок.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.</source>
        <translation>«%1» — недопустимое имя файла.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already in this folder.</source>
        <translation>«%1» уже есть в этой папке.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was refused.</source>
        <translation>Имя «%1» отклонено.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не удаётся переименовать «%1» в «%2».</translation>
    </message>
</context>
<context>
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Заменить ссылки на ассет</translation>
    </message>
    <message>
        <source>%1 lies outside the project&apos;s data folder %2.
Choose a place inside it.</source>
        <translation>%1 находится вне папки данных проекта %2.
Выберите место внутри неё.</translation>
    </message>
    <message>
        <source>%1 is a folder.
Choose a file name.</source>
        <translation>%1 — это папка.
Выберите имя файла.</translation>
    </message>
    <message>
        <source>%1 does not exist.
Choose an existing file.</source>
        <translation>%1 не существует.
Выберите существующий файл.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen here.</source>
        <translation>%1 нельзя выбрать здесь.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>as::ProgressFormatter</name>
    <message>
        <source>Scanning</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Reimporting</source>
        <translation>Повторный импорт</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>as_deps</name>
    <message>
        <source>Assets Using This One</source>
        <translation>Ассеты, использующие этот ассет</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Ноды мира, использующие этот ассет</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>Используемые ассеты</translation>
    </message>
</context>
<context>
    <name>as_deps::AssetReplaceWorker</name>
    <message>
        <source>Replacing asset links.</source>
        <translation>Замена ссылок на ассеты.</translation>
    </message>
</context>
<context>
    <name>as_deps::DependencyTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Path / Number</source>
        <translation>Путь / номер</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (удалён)</translation>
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
        <translation>%1 - ассетов: %2</translation>
    </message>
</context>
<context>
    <name>as_deps::NodesUsingThisOneWindow</name>
    <message>
        <source>World Nodes Using This One</source>
        <translation>Ноды мира, использующие этот ассет</translation>
    </message>
</context>
<context>
    <name>as_deps::UsedWindow</name>
    <message>
        <source>Assets Used</source>
        <translation>Используемые ассеты</translation>
    </message>
</context>
<context>
    <name>as_deps::UsingThisOneWindow</name>
    <message>
        <source>Assets Using This One</source>
        <translation>Ассеты, использующие этот ассет</translation>
    </message>
</context>
<context>
    <name>build::AssetListWindow</name>
    <message>
        <source>Check List</source>
        <translation>Проверка списка</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsModel</name>
    <message>
        <source>Force-Include List</source>
        <translation>Список принудительного включения</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Рантайм</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный файл</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsWidget</name>
    <message>
        <source>Add Line</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new line to the table below.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Добавить новую строку в таблицу ниже.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset the list back to its initial state&lt;/p&gt;</source>
        <translation>&lt;p&gt;Вернуть список в исходное состояние&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the list for possible mistakes and inconsistencies (the results are displayed in the &lt;b&gt;Check List&lt;/b&gt; window).&lt;/p&gt;&lt;p&gt;For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. But be careful, as checking only Runtime for &lt;b&gt;.png&lt;/b&gt; textures will result in ignoring the ones with the &lt;b&gt;Unchanged&lt;/b&gt; option enabled (i.e. having no runtime), they simply won&apos;t be included.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Проверить список на возможные ошибки и несоответствия (результаты выводятся в окне &lt;b&gt;Проверка списка&lt;/b&gt;).&lt;/p&gt;&lt;p&gt;Для каждого типа ассетов в списке можно указать, включать ли &lt;em&gt;рантайм&lt;/em&gt; или &lt;em&gt;исходный&lt;/em&gt; файл. Но будьте внимательны: если для текстур &lt;b&gt;.png&lt;/b&gt; отметить только рантайм, текстуры с включённой опцией &lt;b&gt;Unchanged&lt;/b&gt; (т. е. без рантайма) будут пропущены — они просто не попадут в сборку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>Удалить строки</translation>
    </message>
</context>
<context>
    <name>build::AssetsListModel</name>
    <message>
        <source>[Source and Runtime]</source>
        <translation>[Исходный файл и рантайм]</translation>
    </message>
    <message>
        <source>[Source]</source>
        <translation>[Исходный файл]</translation>
    </message>
    <message>
        <source>[Source and it has a Runtime]</source>
        <translation>[Исходный файл, есть рантайм]</translation>
    </message>
    <message>
        <source>[Runtime]</source>
        <translation>[Рантайм]</translation>
    </message>
    <message>
        <source>[No Runtime]</source>
        <translation>[Нет рантайма]</translation>
    </message>
</context>
<context>
    <name>build::CopyRulesModel</name>
    <message>
        <source>The build skips this rule: its target leaves the build folder.</source>
        <translation>Сборка пропускает это правило: его цель выходит за пределы папки сборки.</translation>
    </message>
    <message>
        <source>From (Absolute Path)</source>
        <translation>Откуда (абсолютный путь)</translation>
    </message>
    <message>
        <source>To (Relative Path)</source>
        <translation>Куда (относительный путь)</translation>
    </message>
</context>
<context>
    <name>build::DiffFilesWidget</name>
    <message>
        <source>Output File Collision</source>
        <translation>Конфликт выходных файлов</translation>
    </message>
    <message>
        <source>You&apos;re trying to put two different source files to the same output file. </source>
        <translation>Вы пытаетесь записать два разных исходных файла в один и тот же выходной файл. </translation>
    </message>
    <message>
        <source>Please select the one you want to use.</source>
        <translation>Выберите, какой из них использовать.</translation>
    </message>
    <message>
        <source>First File</source>
        <translation>Первый файл</translation>
    </message>
    <message>
        <source>Second File</source>
        <translation>Второй файл</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Выходной файл</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>Использовать первый</translation>
    </message>
    <message>
        <source>Use Second</source>
        <translation>Использовать второй</translation>
    </message>
</context>
<context>
    <name>build::ListTable</name>
    <message>
        <source>Add Line</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>build::PackExcludesWidget</name>
    <message>
        <source>Exclude Extensions</source>
        <translation>Исключить расширения</translation>
    </message>
    <message>
        <source>Exclude Dirs</source>
        <translation>Исключить папки</translation>
    </message>
    <message>
        <source>Exclude Files</source>
        <translation>Исключить файлы</translation>
    </message>
    <message>
        <source>The data folder itself cannot be left out.
Choose a folder or file inside it.</source>
        <translation>Саму папку данных исключить нельзя.
Выберите папку или файл внутри неё.</translation>
    </message>
    <message>
        <source>%1 is not inside the data folder %2.
Only folders and files of the data folder can be left out.</source>
        <translation>%1 находится вне папки данных %2.
Исключать можно только папки и файлы из папки данных.</translation>
    </message>
</context>
<context>
    <name>build::PathDelegate</name>
    <message>
        <source>Select file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбрать папку</translation>
    </message>
</context>
<context>
    <name>build::Presenter</name>
    <message>
        <source>Please set a valid Project Name.</source>
        <translation>Задайте допустимое имя проекта.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Build Error</source>
        <translation>Ошибка сборки</translation>
    </message>
    <message>
        <source>Some error has happened during project assembling.
Please look at the Console window for more information.</source>
        <translation>Во время сборки проекта произошла ошибка.
Подробности смотрите в окне «Консоль».</translation>
    </message>
    <message>
        <source>Assembling files of your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Сборка файлов проекта. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Создать сборку</translation>
    </message>
</context>
<context>
    <name>build::Window</name>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>Папкой сборки не может быть текущая папка данных или любая из её подпапок.
Выберите другое расположение.</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>Создать сборку</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Launcher Default Settings</source>
        <translation>Настройки лаунчера по умолчанию</translation>
    </message>
    <message>
        <source>Delete Unused Assets</source>
        <translation>Удалить неиспользуемые ассеты</translation>
    </message>
    <message>
        <source>Copy User Files</source>
        <translation>Копировать пользовательские файлы</translation>
    </message>
    <message>
        <source>Pack data files</source>
        <translation>Упаковать файлы данных</translation>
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
        <translation>Тип сборки</translation>
    </message>
    <message>
        <source>Name of the output executable (or .bat/.sh file)</source>
        <translation>Имя выходного исполняемого файла (или файла .bat/.sh)</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Build Folder</source>
        <translation>Папка сборки</translation>
    </message>
    <message>
        <source>Default World</source>
        <translation>Мир по умолчанию</translation>
    </message>
    <message>
        <source>Precision to be used</source>
        <translation>Используемая точность</translation>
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
        <translation>Точность</translation>
    </message>
    <message>
        <source>Application Icon</source>
        <translation>Значок приложения</translation>
    </message>
    <message>
        <source>Precompile Shaders</source>
        <translation>Предварительно компилировать шейдеры</translation>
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
        <translation>На основе GUI</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Banner Image</source>
        <translation>Изображение баннера</translation>
    </message>
    <message>
        <source>Use OpenVR</source>
        <translation>Использовать OpenVR</translation>
    </message>
    <message>
        <source>Use Varjo</source>
        <translation>Использовать Varjo</translation>
    </message>
    <message>
        <source>Use OpenXR</source>
        <translation>Использовать OpenXR</translation>
    </message>
    <message>
        <source>&lt;p&gt;Application screen resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Разрешение экрана приложения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Borderless Window</source>
        <translation>Окно без рамки</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичный файл</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Asserts</source>
        <translation>Ассерты</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>Отладка видео</translation>
    </message>
    <message>
        <source>Release App</source>
        <translation>Release-приложение</translation>
    </message>
    <message>
        <source>Development App</source>
        <translation>Development-приложение</translation>
    </message>
    <message>
        <source>Debug App</source>
        <translation>Debug-приложение</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create the final build for your project.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Создать финальную сборку проекта.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(.png only)</source>
        <translation>(только .png)</translation>
    </message>
    <message>
        <source>Select an executable file</source>
        <translation>Выбрать исполняемый файл</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Select destination path</source>
        <translation>Выбрать путь назначения</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the build that defines which binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Release&lt;/b&gt; — optimized binaries without any additional debug info.&lt;/li&gt;&lt;li&gt;For the &lt;b&gt;Development&lt;/b&gt; build, two types of binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — optimized,  with Microprofile enabled&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — unoptimized, with debug information available&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Тип сборки, определяющий, какие двоичные файлы копируются:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Release&lt;/b&gt; — оптимизированные двоичные файлы без дополнительной отладочной информации.&lt;/li&gt;&lt;li&gt;Для сборки &lt;b&gt;Development&lt;/b&gt; копируются двоичные файлы двух видов:&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — оптимизированные, с включённым Microprofile&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — неоптимизированные, с отладочной информацией&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the output folder where the build is going to be stored.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;ul&gt;&lt;li&gt;&lt;em&gt;Build folder shouldn&apos;t be inside your project&apos;s folder, as it may significantly increase its size.&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;Build folder should be empty; otherwise, its contents will be deleted.&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Путь к выходной папке, в которой будет храниться сборка.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание&lt;/b&gt;: &lt;ul&gt;&lt;li&gt;&lt;em&gt;Папка сборки не должна находиться внутри папки проекта: это может значительно увеличить его размер.&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;Папка сборки должна быть пустой, иначе её содержимое будет удалено.&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;World to be loaded when the application is started.&lt;/p&gt;&lt;p&gt;If no world is selected, a black screen would be displayed when running the application.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Мир, загружаемый при запуске приложения.&lt;/p&gt;&lt;p&gt;Если мир не выбран, при запуске приложения будет показан чёрный экран.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Set a custom icon for the application.&lt;/p&gt;&lt;p&gt;A square &lt;b&gt;.png&lt;/b&gt; image is expected.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Задать собственный значок приложения.&lt;/p&gt;&lt;p&gt;Ожидается квадратное изображение &lt;b&gt;.png&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Generate shaders for the current Video API.&lt;/p&gt;&lt;p&gt;Shader cache increases performance and reduces spikes and freezes in the application, which makes it very important for the release build.&lt;/p&gt;&lt;p&gt;If shaders have already been precompiled, enabling this option won&apos;t affect the build time.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Создать шейдеры для текущего Video API.&lt;/p&gt;&lt;p&gt;Кэш шейдеров повышает производительность и уменьшает скачки и фризы в приложении, поэтому он очень важен для релизной сборки.&lt;/p&gt;&lt;p&gt;Если шейдеры уже предварительно скомпилированы, эта опция не повлияет на время сборки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Launcher type:&lt;ul&gt;&lt;li&gt;&lt;b&gt;GUI-based&lt;/b&gt; — executable file with the &amp;lt;project_name&amp;gt; is created. Running this file opens the GUI with the default launcher settings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Script&lt;/b&gt; — &amp;lt;project_name&amp;gt;.bat file (or .sh for Linux) containing the default launcher settings is created.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Тип лаунчера:&lt;ul&gt;&lt;li&gt;&lt;b&gt;На основе GUI&lt;/b&gt; — создаётся исполняемый файл с именем &amp;lt;project_name&amp;gt;. При запуске этого файла открывается графический интерфейс с настройками лаунчера по умолчанию.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Скрипт&lt;/b&gt; — создаётся файл &amp;lt;project_name&amp;gt;.bat (или .sh для Linux) с настройками лаунчера по умолчанию.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The image to be displayed in the launcher.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for GUI-based launcher only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Изображение, отображаемое в лаунчере.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание&lt;/b&gt;: &lt;em&gt;доступно только для лаунчера на основе GUI&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenVR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Отметьте, если проект предназначен для VR и требует поддержки OpenVR.&lt;/p&gt;&lt;p&gt;Эта опция включает выбор VR-режима в лаунчере приложения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires Varjo HMD support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Отметьте, если проект предназначен для VR и требует поддержки шлемов Varjo.&lt;/p&gt;&lt;p&gt;Эта опция включает выбор VR-режима в лаунчере приложения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenXR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Отметьте, если проект предназначен для VR и требует поддержки OpenXR.&lt;/p&gt;&lt;p&gt;Эта опция включает выбор VR-режима в лаунчере приложения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Fullscreen mode selector for the application:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Disabled&lt;/b&gt; - application shall run in windowed mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enabled&lt;/b&gt; - application shall run in fullscreen mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Borderless Window&lt;/b&gt; - application shall run in fullwindow mode, when an application window is rendered without decorations&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Выбор полноэкранного режима приложения:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Отключено&lt;/b&gt; - приложение работает в оконном режиме&lt;/li&gt;&lt;li&gt;&lt;b&gt;Включено&lt;/b&gt; - приложение работает в полноэкранном режиме&lt;/li&gt;&lt;li&gt;&lt;b&gt;Окно без рамки&lt;/b&gt; - приложение занимает весь экран в окне, которое отрисовывается без оформления&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables to specify assets to be included in your final build. For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. &lt;/p&gt;&lt;p&gt;The Build tool scans all assets of the types specified as wildcards (including location) in the &lt;b&gt;Force-Include&lt;/b&gt; list (&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt;, etc.), automatically resolving all dependencies.&lt;/p&gt;&lt;p&gt;Thus, all assets in your project that are used by the assets of the specified types are collected and included in the final build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Позволяет указать ассеты, которые будут включены в финальную сборку. Для каждого типа ассетов в списке можно указать, включать ли &lt;em&gt;рантайм&lt;/em&gt; или &lt;em&gt;исходный&lt;/em&gt; файл. &lt;/p&gt;&lt;p&gt;Инструмент сборки просматривает все ассеты типов, заданных шаблонами (с учётом расположения) в &lt;b&gt;списке принудительного включения&lt;/b&gt; (&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt; и т. д.), и автоматически разрешает все зависимости.&lt;/p&gt;&lt;p&gt;Таким образом, все ассеты проекта, которые используются ассетами указанных типов, собираются и включаются в финальную сборку.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables adding user files to the build folder by filling in the table with two columns:&lt;ul&gt;&lt;li&gt;&lt;b&gt;From (Absolute Path)&lt;/b&gt; — an absolute path to a source file or folder. Folders can be specified using wildcards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;To (Relative Path)&lt;/b&gt; — path to the destination folder relative to the &lt;b&gt;Build Folder&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Позволяет добавить пользовательские файлы в папку сборки, заполнив таблицу из двух столбцов:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Откуда (абсолютный путь)&lt;/b&gt; — абсолютный путь к исходному файлу или папке. Папки можно задавать шаблонами.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Куда (относительный путь)&lt;/b&gt; — путь к папке назначения относительно &lt;b&gt;папки сборки&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the binary to be selected by default in the launcher, if the selected build type is &lt;b&gt;Development&lt;/b&gt; build:&lt;li&gt;&lt;b&gt;Development&lt;/b&gt; — optimized binary with Microprofile enabled for performance check&lt;/li&gt;&lt;li&gt;&lt;b&gt;Debug&lt;/b&gt; — unoptimized binary with debug information&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Тип двоичного файла, выбираемый в лаунчере по умолчанию, если выбран тип сборки &lt;b&gt;Development&lt;/b&gt;:&lt;li&gt;&lt;b&gt;Development&lt;/b&gt; — оптимизированный двоичный файл с включённым Microprofile для проверки производительности&lt;/li&gt;&lt;li&gt;&lt;b&gt;Debug&lt;/b&gt; — неоптимизированный двоичный файл с отладочной информацией&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggling the debug context of the Graphics API.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for the Development build type only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает отладочный контекст Graphics API.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание&lt;/b&gt;: &lt;em&gt;доступно только для типа сборки Development&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the binary to be run.&lt;/p&gt;&lt;p&gt;Defined automatically if the binary is in the &lt;b&gt;bin/&lt;/b&gt; folder. If it was moved elsewhere, the path to the file must be set manually.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Путь к запускаемому двоичному файлу.&lt;/p&gt;&lt;p&gt;Определяется автоматически, если двоичный файл находится в папке &lt;b&gt;bin/&lt;/b&gt;. Если он перемещён в другое место, путь к файлу нужно задать вручную.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Additional start-up command-line options.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Дополнительные параметры командной строки при запуске.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerIgnoreListDialog</name>
    <message>
        <source>Ignore List</source>
        <translation>Список игнорируемых</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so the default list is shown and the file is left as it is.
%1</source>
        <translation>Не удалось прочитать список игнорируемых, поэтому показан список по умолчанию, а файл оставлен без изменений.
%1</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so it is not replaced. Shorten or remove the file first.
%1</source>
        <translation>Не удалось прочитать список игнорируемых, поэтому он не заменён. Сначала сократите или удалите файл.
%1</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>Рантайм-файлы, на которые ничто не ссылается: удалено %1. Мета-файлы без своего рантайма: удалено %2.</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Очистка ассетов</translation>
    </message>
    <message>
        <source>Unused Assets</source>
        <translation>Неиспользуемые ассеты</translation>
    </message>
    <message>
        <source>Lost Assets</source>
        <translation>Потерянные ассеты</translation>
    </message>
    <message>
        <source>Lost Runtimes</source>
        <translation>Потерянные рантаймы</translation>
    </message>
    <message>
        <source>Similar Assets</source>
        <translation>Похожие ассеты</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Check the project for lost and unused assets</source>
        <translation>Проверить проект на потерянные и неиспользуемые ассеты</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>&lt;p&gt;Directory to be set as working scope for Cleaner. Cleaner will display and manage lost and unused assets from the specified directory only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Папка, которая задаёт рабочую область очистки ассетов. Очистка ассетов показывает и обрабатывает потерянные и неиспользуемые ассеты только из указанной папки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>Выбрать папку для проверки</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>Сбросить выбор папки для проверки</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Delete only those unused assets that are currently selected in the list below</source>
        <translation>Удалить только те неиспользуемые ассеты, которые выбраны в списке ниже</translation>
    </message>
    <message>
        <source>Delete Listed</source>
        <translation>Удалить все в списке</translation>
    </message>
    <message>
        <source>Delete all unused assets contained in the list below</source>
        <translation>Удалить все неиспользуемые ассеты из списка ниже</translation>
    </message>
    <message>
        <source>Show Ignore List...</source>
        <translation>Список игнорируемых...</translation>
    </message>
    <message>
        <source>&lt;p&gt;List of wildcards defining assets to be ignored by Cleaner.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice:&lt;/b&gt; &lt;em&gt;if names of certain assets to be used are generated in your code (e.g. string concatenation or otherwise), it is recommended to put such assets to a separate folder and add to ignore list. Otherwise they can be removed by Cleaner as unused ones since their names are not explicitly referred to.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Список шаблонов, задающих ассеты, которые очистка ассетов пропускает.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание:&lt;/b&gt; &lt;em&gt;если имена каких-то используемых ассетов формируются в вашем коде (например, склеиванием строк или иначе), рекомендуется поместить такие ассеты в отдельную папку и добавить её в список игнорируемых. Иначе очистка ассетов может удалить их как неиспользуемые, поскольку на их имена нет явных ссылок.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete only those lost runtimes that are currently selected in the list below</source>
        <translation>Удалить только те потерянные рантаймы, которые выбраны в списке ниже</translation>
    </message>
    <message>
        <source>Delete all lost runtimes contained in the list below</source>
        <translation>Удалить все потерянные рантаймы из списка ниже</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Анализ ассетов проекта. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
</context>
<context>
    <name>cleaner::LostAssetsTableModel</name>
    <message>
        <source>Lost Asset</source>
        <translation>Потерянный ассет</translation>
    </message>
    <message>
        <source>Asset File</source>
        <translation>Файл ассета</translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>Имя ноды</translation>
    </message>
</context>
<context>
    <name>cleaner::LostRuntimesTableModel</name>
    <message>
        <source>Runtime Path</source>
        <translation>Путь к рантайму</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ассет</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Имя ноды</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarFilter</name>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Текстуры</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarTab</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>Выбрать папку для проверки</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>Сбросить выбор папки для проверки</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Kinds of assets to search; none checked searches every kind</source>
        <translation>Типы ассетов для поиска; если ничего не отмечено, ищутся все типы</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Similarity Threshold(%)</source>
        <translation>Порог сходства (%)</translation>
    </message>
    <message>
        <source>Preview Resolution</source>
        <translation>Разрешение превью</translation>
    </message>
    <message>
        <source>Resolution Of Compared Images</source>
        <translation>Разрешение сравниваемых изображений</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Сходство</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>Показать ассеты, использующие этот ассет</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>Показать ноды мира, использующие этот ассет</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>Показать используемые ассеты</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>Заменить ссылки на ассет</translation>
    </message>
</context>
<context>
    <name>cleaner::UnusedAssetsTableModel</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Asset Type</source>
        <translation>Тип ассета</translation>
    </message>
</context>
<context>
    <name>core::PathDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
</context>
<context>
    <name>cs::Manager</name>
    <message>
        <source>C# components cannot be built or played: no .NET SDK was found.</source>
        <translation>Компоненты C# нельзя собрать или запустить: .NET SDK не найден.</translation>
    </message>
    <message>
        <source>C# components cannot be built or played: the .NET tool (%1) is no longer there.</source>
        <translation>Компоненты C# нельзя собрать или запустить: инструмента .NET (%1) больше нет.</translation>
    </message>
    <message>
        <source>C# Components Not Available</source>
        <translation>Компоненты C# недоступны</translation>
    </message>
    <message>
        <source>Install a .NET SDK and restart the editor.</source>
        <translation>Установите .NET SDK и перезапустите редактор.</translation>
    </message>
</context>
<context>
    <name>depr::ParametersWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes selected</source>
        <translation>
            <numerusform>Выделена %n нода</numerusform>
            <numerusform>Выделено %n ноды</numerusform>
            <numerusform>Выделено %n нод</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Ничего не выделено</translation>
    </message>
    <message>
        <source>(differ)</source>
        <translation>(различаются)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Меш</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Material %1</source>
        <translation>Материал %1</translation>
    </message>
    <message>
        <source>Runtime %1</source>
        <translation>Рантайм %1</translation>
    </message>
</context>
<context>
    <name>deps::DependenciesWalkerWorker</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>Поиск зависимостей ассетов.</translation>
    </message>
</context>
<context>
    <name>launcher::LauncherWindow</name>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Запустить</translation>
    </message>
</context>
<context>
    <name>mat::Presenter</name>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
</context>
<context>
    <name>nodes::AssetChooser</name>
    <message>
        <source>Choose %1</source>
        <translation>Выбор: %1</translation>
    </message>
    <message>
        <source>Choose Asset</source>
        <translation>Выбрать ассет</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>nodes::NodeCreator</name>
    <message>
        <source>Create Node</source>
        <translation>Создать ноду</translation>
    </message>
    <message>
        <source>Cannot create the static mesh: the mesh asset %1 no longer exists.</source>
        <translation>Не удаётся создать статический меш: ассета меша %1 больше нет.</translation>
    </message>
</context>
<context>
    <name>nodes::NodeIconStorage</name>
    <message>
        <source>Dummy</source>
        <translation>Пустая нода</translation>
    </message>
    <message>
        <source>Node Reference</source>
        <translation>Ссылка на ноду</translation>
    </message>
    <message>
        <source>Mesh Decal</source>
        <translation>Меш-декаль</translation>
    </message>
    <message>
        <source>Static Mesh</source>
        <translation>Статический меш</translation>
    </message>
    <message>
        <source>Mesh Cluster</source>
        <translation>Кластер мешей</translation>
    </message>
    <message>
        <source>Mesh Clutter</source>
        <translation>Клаттер мешей</translation>
    </message>
    <message>
        <source>Skinned Mesh</source>
        <translation>Скинированный меш</translation>
    </message>
    <message>
        <source>Dynamic Mesh</source>
        <translation>Динамический меш</translation>
    </message>
    <message>
        <source>Spline Mesh Cluster</source>
        <translation>Сплайновый кластер мешей</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>Billboards</source>
        <translation>Билборды</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Нода</translation>
    </message>
</context>
<context>
    <name>pkg::ExportPackageWindow</name>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
    <message>
        <source>Add Files From Asset Browser</source>
        <translation>Добавить файлы из браузера ассетов</translation>
    </message>
    <message>
        <source>Add External Files</source>
        <translation>Добавить внешние файлы</translation>
    </message>
    <message>
        <source>&lt;p&gt;Include all dependent assets to the package (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включить в пакет все зависимые ассеты (текстуру, используемую материалом, материалы, назначенные объекту, и т. д.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание: &lt;/b&gt; &lt;em&gt;такие ассеты отмечены в списке зелёным&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Include &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>Включить &lt;span style=&quot;color: %1;&quot;&gt;зависимости&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Collapse folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Свернуть папки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expand folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Развернуть папки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Загрузить пресет</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>Total size of all assets to be exported to the package.</source>
        <translation>Общий размер всех ассетов, экспортируемых в пакет.</translation>
    </message>
    <message>
        <source>Export selected assets to the package.</source>
        <translation>Экспортировать выбранные ассеты в пакет.</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>Размер выбранных ассетов: %1</translation>
    </message>
    <message>
        <source>Save Package as</source>
        <translation>Сохранить пакет как</translation>
    </message>
    <message>
        <source>Package files (%1)</source>
        <translation>Файлы пакетов (%1)</translation>
    </message>
    <message>
        <source>Load Package Preset</source>
        <translation>Загрузить пресет пакета</translation>
    </message>
    <message>
        <source>Save Package Preset as</source>
        <translation>Сохранить пресет пакета как</translation>
    </message>
    <message>
        <source>Package Preset files (*.%1)</source>
        <translation>Файлы пресетов пакетов (*.%1)</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>pkg::ImportPackageWindow</name>
    <message>
        <source>Import Package (%1)</source>
        <translation>Импорт пакета (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Import all dependent assets for the ones that are selected (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Импортировать все зависимые ассеты для выбранных (текстуру, используемую материалом, материалы, назначенные объекту, и т. д.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Примечание: &lt;/b&gt; &lt;em&gt;такие ассеты отмечены в списке зелёным&lt;/em&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Force Import &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>Принудительно импортировать &lt;span style=&quot;color: %1;&quot;&gt;зависимости&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Total size of all assets to be imported from the package.</source>
        <translation>Общий размер всех ассетов, импортируемых из пакета.</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>Импортировать пакет</translation>
    </message>
    <message>
        <source>Import selected assets from the package.</source>
        <translation>Импортировать выбранные ассеты из пакета.</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>Недостаточно места на диске. Доступно: %1.</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>Размер выбранных ассетов: %1</translation>
    </message>
    <message>
        <source>The same asset is found in the project.</source>
        <translation>Такой же ассет уже есть в проекте.</translation>
    </message>
    <message>
        <source>Asset with the same Source Runtime GUID is found in the project.</source>
        <translation>В проекте найден ассет с таким же GUID исходного файла и рантайма.</translation>
    </message>
    <message>
        <source>Asset with the same Runtime GUID is found in the project.</source>
        <translation>В проекте найден ассет с таким же GUID рантайма.</translation>
    </message>
    <message>
        <source>The specified target mount point is read-only.</source>
        <translation>Указанная целевая точка монтирования доступна только для чтения.</translation>
    </message>
    <message>
        <source>will be renamed as &apos;%1&apos; to resolve name collision.</source>
        <translation>будет переименован в «%1», чтобы избежать конфликта имён.</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>pkg::PackageImporter</name>
    <message>
        <source>Importing files</source>
        <translation>Импорт файлов</translation>
    </message>
</context>
<context>
    <name>pkg::PackagePresenter</name>
    <message>
        <source>Export As Package</source>
        <translation>Экспортировать как пакет</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Анализ ассетов проекта. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; cannot be exported because the disk &quot;%2&quot; is not ready for operation.</source>
        <translation>Пакет «%1» нельзя экспортировать: диск «%2» не готов к работе.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported, there is not enough disk space.</source>
        <translation>Не удалось экспортировать пакет «%1»: недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Exporting assets from your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>Экспорт ассетов проекта. Пожалуйста, подождите.
В зависимости от размера проекта это может занять некоторое время.</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported. See the Console for details.</source>
        <translation>Не удалось экспортировать пакет «%1». Подробности смотрите в консоли.</translation>
    </message>
    <message>
        <source>Select Assets</source>
        <translation>Выбрать ассеты</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>Import Package (%1)</source>
        <translation>Импорт пакета (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cannot open %1 file as package.&lt;/p&gt;&lt;p&gt;Possible causes:&lt;br&gt;-The package version is not supported by the current SDK version.&lt;br&gt;-The package is corrupted.&lt;br&gt;-The file is not a package.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Не удаётся открыть файл %1 как пакет.&lt;/p&gt;&lt;p&gt;Возможные причины:&lt;br&gt;-Версия пакета не поддерживается текущей версией SDK.&lt;br&gt;-Пакет повреждён.&lt;br&gt;-Файл не является пакетом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[Package Import] Cannot open %1 file as a package.</source>
        <translation>[Package Import] Не удаётся открыть файл %1 как пакет.</translation>
    </message>
    <message>
        <source>[Package Import] There are no assets and files in the %1 package.</source>
        <translation>[Package Import] В пакете %1 нет ни ассетов, ни файлов.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No assets were imported from the package due to errors (see the Console for details).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Из пакета не импортировано ни одного ассета из-за ошибок (подробности в консоли).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All the selected assets from the package were successfully imported.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Все выбранные ассеты из пакета успешно импортированы.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Assets from the package were imported. Some of the assets were skipped due to errors (see the Console for details).</source>
        <translation>Ассеты из пакета импортированы. Некоторые ассеты пропущены из-за ошибок (подробности в консоли).</translation>
    </message>
    <message>
        <source>Importing Package</source>
        <translation>Импорт пакета</translation>
    </message>
    <message>
        <source>Copying assets to your project. Please wait.
This process may take some time depending on the package size.</source>
        <translation>Копирование ассетов в проект. Пожалуйста, подождите.
В зависимости от размера пакета это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Package Import</source>
        <translation>Импорт пакета</translation>
    </message>
    <message>
        <source>The package was not imported because another long operation is running. Open the package again when it has finished.</source>
        <translation>Пакет не импортирован, так как выполняется другая длительная операция. Откройте пакет снова, когда она завершится.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your package seems to contain a plugin for OrvantaEditor, to ensure its proper operation the Editor should be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Похоже, пакет содержит плагин для OrvantaEditor. Для его правильной работы редактор нужно перезапустить.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Will Close Editor Later</source>
        <translation>Закрою редактор позже</translation>
    </message>
    <message>
        <source>Close Editor Now</source>
        <translation>Закрыть редактор сейчас</translation>
    </message>
    <message>
        <source>Select Packages To Import</source>
        <translation>Выбрать пакеты для импорта</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>Недостаточно места на диске. Доступно: %1.</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Presenter</name>
    <message>
        <source>Click this message for details.</source>
        <translation>Нажмите на это сообщение, чтобы увидеть подробности.</translation>
    </message>
    <message>
        <source>Add-on deleted successfully</source>
        <translation>Аддон успешно удалён</translation>
    </message>
    <message>
        <source>All add-on files were deleted successfully.</source>
        <translation>Все файлы аддона успешно удалены.</translation>
    </message>
    <message>
        <source>Not all files have been deleted</source>
        <translation>Удалены не все файлы</translation>
    </message>
    <message>
        <source>Failed to delete add-on</source>
        <translation>Не удалось удалить аддон</translation>
    </message>
    <message>
        <source>Add-on unlinked successfully</source>
        <translation>Аддон успешно отвязан</translation>
    </message>
    <message>
        <source>All add-on files were unlinked successfully.</source>
        <translation>Все файлы аддона успешно отвязаны.</translation>
    </message>
    <message>
        <source>Failed to unlink add-on</source>
        <translation>Не удалось отвязать аддон</translation>
    </message>
</context>
<context>
    <name>pkg::addon::TreeDelegate</name>
    <message>
        <source>Show In Editor Plugin Manager</source>
        <translation>Показать в менеджере плагинов редактора</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Window</name>
    <message>
        <source>Trovehall Package History</source>
        <translation>История пакетов Trovehall</translation>
    </message>
    <message>
        <source>Imported Packages</source>
        <translation>Импортированные пакеты</translation>
    </message>
    <message>
        <source>File Hierarchy</source>
        <translation>Иерархия файлов</translation>
    </message>
    <message>
        <source>Unlink Files From Package</source>
        <translation>Отвязать файлы от пакета</translation>
    </message>
    <message>
        <source>Delete Package With Files</source>
        <translation>Удалить пакет вместе с файлами</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All files will be permanently unlinked from the selected package.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Все файлы будут безвозвратно отвязаны от выбранного пакета.
Продолжить?
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>All files from the selected package will be permanently deleted.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>Все файлы выбранного пакета будут безвозвратно удалены.
Продолжить?
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Some assets from the selected package are inside the read-only mount.
Proceed anyway?
</source>
        <translation>Некоторые ассеты выбранного пакета находятся в точке монтирования только для чтения.
Всё равно продолжить?
</translation>
    </message>
    <message>
        <source>Assets and Files Size: %1</source>
        <translation>Размер ассетов и файлов: %1</translation>
    </message>
</context>
<context>
    <name>plugins::PluginPresenter</name>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>Менеджер плагинов редактора</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Плагин</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Загружен</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>Не загружен</translation>
    </message>
</context>
<context>
    <name>prof::Filter</name>
    <message>
        <source>Viewport</source>
        <translation>Вьюпорт</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Пересечение</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>Физическое пересечение</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Коллизия</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>Звуковая окклюзия</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>Включить все</translation>
    </message>
    <message>
        <source>Filter By Mask</source>
        <translation>Фильтр по маске</translation>
    </message>
</context>
<context>
    <name>prof::SurfaceProfiler</name>
    <message>
        <source>From Viewport</source>
        <translation>Из вьюпорта</translation>
    </message>
    <message>
        <source>From World</source>
        <translation>Из мира</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Columns and mask filters</source>
        <translation>Столбцы и фильтры по маске</translation>
    </message>
    <message>
        <source>Surfaces: %1</source>
        <translation>Поверхности: %1</translation>
    </message>
    <message>
        <source>Meshes: %1</source>
        <translation>Меши: %1</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>Ноды: %1</translation>
    </message>
    <message>
        <source>Materials: %1</source>
        <translation>Материалы: %1</translation>
    </message>
</context>
<context>
    <name>prof::Treemap</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>Группировать по</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Collapse the same</source>
        <translation>Сворачивать одинаковые</translation>
    </message>
</context>
<context>
    <name>prof::Window</name>
    <message>
        <source>Content Profiler</source>
        <translation>Профайлер контента</translation>
    </message>
    <message>
        <source>Surfaces</source>
        <translation>Поверхности</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Текстуры</translation>
    </message>
</context>
<context>
    <name>prop::Presenter</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>renamer::Presenter</name>
    <message>
        <source>Batch Rename</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Ноды</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ассеты</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Nothing to rename: no selection of this kind.</source>
        <translation>Нечего переименовывать: нет выделенных объектов этого типа.</translation>
    </message>
</context>
<context>
    <name>sh::ShortcutManager</name>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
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
        <translation>Параметры запекания освещения</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>Остановить запекание</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>Запечь освещение</translation>
    </message>
</context>
<context>
    <name>tprof::TexturesModel</name>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Видеопамять</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
</context>
<context>
    <name>tprof::Window</name>
    <message>
        <source>Texture Profiler</source>
        <translation>Профайлер текстур</translation>
    </message>
    <message>
        <source>From Video Memory</source>
        <translation>Из видеопамяти</translation>
    </message>
    <message>
        <source>From Viewport</source>
        <translation>Из вьюпорта</translation>
    </message>
    <message>
        <source>&lt;p&gt;Defines which textures are to be listed:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;From Video Memory&lt;/b&gt; — lists only the textures that are currently loaded to the video memory&lt;/li&gt;&lt;li&gt;&lt;b&gt;From Viewport&lt;/b&gt; — lists only the textures displayed in the Editor viewport at the moment&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Определяет, какие текстуры показывать в списке:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Из видеопамяти&lt;/b&gt; — только текстуры, загруженные в видеопамять в данный момент&lt;/li&gt;&lt;li&gt;&lt;b&gt;Из вьюпорта&lt;/b&gt; — только текстуры, которые сейчас видны во вьюпорте редактора&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Display Core Assets</source>
        <translation>Показывать ассеты из core</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables or disables displaying of assets from the &lt;b&gt;core&lt;/b&gt; folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Включает и выключает показ ассетов из папки &lt;b&gt;core&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh the list of textures</source>
        <translation>Обновить список текстур</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Постфикс</translation>
    </message>
    <message>
        <source>Texture Preset</source>
        <translation>Пресет текстуры</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>Группировать по</translation>
    </message>
    <message>
        <source>Textures Count %1</source>
        <translation>Количество текстур: %1</translation>
    </message>
    <message>
        <source>Total Textures Video Memory %1</source>
        <translation>Видеопамять всех текстур: %1</translation>
    </message>
    <message>
        <source>Selected Textures Count %1</source>
        <translation>Выбрано текстур: %1</translation>
    </message>
    <message>
        <source>Selected Textures Video Memory %1</source>
        <translation>Видеопамять выбранных текстур: %1</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>Показать ассеты, использующие этот ассет</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>Показать ноды мира, использующие этот ассет</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>Показать используемые ассеты</translation>
    </message>
</context>
<context>
    <name>widgets::factory</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>world::Presenter</name>
    <message>
        <source>World Hierarchy</source>
        <translation>Иерархия мира</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Групповое переименование</translation>
    </message>
</context>
</TS>
