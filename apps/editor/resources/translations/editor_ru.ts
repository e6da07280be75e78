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
</context>
</TS>
