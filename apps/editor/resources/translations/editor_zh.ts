<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OrvantaEditor</name>
    <message>
        <source>OrvantaEditor Crash</source>
        <translation>OrvantaEditor 崩溃</translation>
    </message>
    <message>
        <source>Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.
A crash dump has been saved to:
%1

Do you want to open the crash dump folder?</source>
        <translation>很抱歉，OrvantaEditor 已崩溃，给您带来不便，敬请谅解。
崩溃转储文件已保存至：
%1

是否打开崩溃转储文件所在的文件夹？</translation>
    </message>
</context>
<context>
    <name>OrvantaEditor::Presenter</name>
    <message>
        <source>Initializing engine...</source>
        <translation>正在初始化引擎...</translation>
    </message>
    <message>
        <source>Shaders Compilation... %1%</source>
        <translation>正在编译着色器... %1%</translation>
    </message>
    <message>
        <source>If it&apos;s too slow, open data/configs/default.boot and change materials_loading_mode to 1.</source>
        <translation>如果速度太慢，请打开 data/configs/default.boot，并将 materials_loading_mode 改为 1。</translation>
    </message>
    <message>
        <source>Please, don&apos;t modify &quot;auto_quit&quot; variable. Editor is responsible for shutting down the Engine.</source>
        <translation>请勿修改“auto_quit”变量。引擎由编辑器负责关闭。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1 2019-2026 Orvanta Technologies. All rights reserved.</source>
        <translation>%1 2019-2026 Orvanta Technologies。保留所有权利。</translation>
    </message>
    <message>
        <source>Engine Start Failed</source>
        <translation>引擎启动失败</translation>
    </message>
    <message>
        <source>The engine could not be started:
%1

See the log for details:
%2</source>
        <translation>无法启动引擎：
%1

详细信息请查看日志：
%2</translation>
    </message>
</context>
</TS>
