<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <source>Warning</source>
        <translation>Предупреждение</translation>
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
        <source>Save World</source>
        <translation>Сохранить мир</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>Текущий мир содержит несохранённые изменения.
Сохранить их перед экспортом проекта?</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>Текущий мир содержит несохранённые изменения.
Сохранить их перед сборкой проекта?</translation>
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
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>The desktop could not open a file manager. The location is:</source>
        <translation>Рабочему столу не удалось открыть файловый менеджер. Расположение:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>The desktop has no application to open this file. The file is:</source>
        <translation>На рабочем столе нет приложения, чтобы открыть этот файл. Файл:</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>The desktop could not open a web browser. The link is:</source>
        <translation>Рабочему столу не удалось открыть веб-браузер. Ссылка:</translation>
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
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>Экспортировать пакет</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>SDK недоступен, и запрошенная точность (%1) не совпадает с текущей (%2).</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>В SDK нет движка с точностью %1 (%2 не существует).</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>VR-гарнитуры не поддерживаются в Linux.</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>Файлы среды выполнения, на которые ничто не ссылается: удалено %1. Сопроводительные файлы без своей среды выполнения: удалено %2.</translation>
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
        <translation>Узел %1</translation>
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
    <name>MaterialEditor::MatGraphWindow</name>
    <message>
        <source>Nodes</source>
        <translation>Узлы</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Узел</translation>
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
        <translation>Отсутствующие ассеты, сохранены так, как их называет граф: %1</translation>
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
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <name>Impostors::GrabberTool</name>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material and node need the base material &quot;%1&quot;, which the project&apos;s data lacks.</source>
        <translation>Атласы импостора сохранены, но для его материала и узла нужен базовый материал «%1», которого нет в данных проекта.</translation>
    </message>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material &quot;%1&quot; could not be made from &quot;%2&quot;.</source>
        <translation>Атласы импостора сохранены, но его материал «%1» не удалось создать из «%2».</translation>
    </message>
</context>
</TS>
