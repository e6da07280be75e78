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
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Build Folder is not empty. All the files it contains will be deleted permanently.
Are you sure you want to continue?</source>
        <translation>构建文件夹不为空。其中的所有文件都将被永久删除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>The build&apos;s output folder will be deleted with everything in it, hidden files included:
%1</source>
        <translation>构建的输出文件夹将连同其中的所有内容（包括隐藏文件）一起被删除：
%1</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>保存世界</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>当前世界包含未保存的更改。
是否在导出项目之前保存这些更改？</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>当前世界包含未保存的更改。
是否在构建项目之前保存这些更改？</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>项目已打开</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor (process %2).

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>项目“%1”已在另一个编辑器中打开（进程 %2）。

请先关闭该编辑器：两个编辑器同时打开一个项目会互相覆盖对方的文件。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is already open in another editor.

Close that editor first: two editors on one project would write over each other&apos;s files.</source>
        <translation>项目“%1”已在另一个编辑器中打开。

请先关闭该编辑器：两个编辑器同时打开一个项目会互相覆盖对方的文件。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>The desktop could not open a file manager. The location is:</source>
        <translation>桌面无法打开文件管理器。位置为：</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The desktop has no application to open this file. The file is:</source>
        <translation>桌面没有可打开此文件的应用程序。文件为：</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>The desktop could not open a web browser. The link is:</source>
        <translation>桌面无法打开网页浏览器。链接为：</translation>
    </message>
</context>
<context>
    <name>LightBakingWidget</name>
    <message>
        <source>Bake Settings</source>
        <translation>烘焙设置</translation>
    </message>
    <message>
        <source>Fixed by the engine for every bake.</source>
        <translation>由引擎为每次烘焙固定设定。</translation>
    </message>
    <message>
        <source>Rays per vertex</source>
        <translation>每顶点光线数</translation>
    </message>
    <message>
        <source>Vertices per frame</source>
        <translation>每帧顶点数</translation>
    </message>
</context>
<context>
    <name>as::AssetListPresenter</name>
    <message>
        <source>Replace Asset Links</source>
        <translation>替换资源链接</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
</context>
<context>
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>SDK 不可用，且请求的精度（%1）与当前精度（%2）不同。</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>SDK 中没有 %1 精度的引擎（%2 不存在）。</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>Linux 上不支持 VR 头显。</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>无任何引用的运行时文件：已删除 %1 个。缺少运行时文件的附属文件：已删除 %2 个。</translation>
    </message>
</context>
<context>
    <name>MaterialGraph::MatGraphDocument</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 at byte %3.</source>
        <translation>“%1”已损坏：第 %3 字节处 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no material graph.</source>
        <translation>“%1”不包含材质图。</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>节点 %1</translation>
    </message>
    <message>
        <source>Nothing was read from &quot;%1&quot;, so nothing is written.</source>
        <translation>未从“%1”读取任何内容，因此不写入任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read any more, so nothing is written.</source>
        <translation>“%1”已无法读取，因此不写入任何内容。</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>无法写入文件 %1。磁盘已满？</translation>
    </message>
</context>
<context>
    <name>MaterialEditor::MatGraphWindow</name>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>基础颜色</translation>
    </message>
    <message>
        <source>Albedo Texture</source>
        <translation>反照率纹理</translation>
    </message>
    <message>
        <source>UV Scale</source>
        <translation>UV 缩放</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Missing assets, kept as the graph names them: %1</source>
        <translation>缺失的资源（按图中的引用保留）：%1</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>材质图</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save them before closing?</source>
        <translation>“%1”有未保存的更改。关闭前保存吗？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EngineViewportWindow</name>
    <message>
        <source>Engine Viewport</source>
        <translation>引擎视口</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Can&apos;t save track
</source>
        <translation>无法保存轨迹
</translation>
    </message>
    <message>
        <source>Can&apos;t load track
</source>
        <translation>无法加载轨迹
</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>轨迹编辑器</translation>
    </message>
    <message>
        <source>Tracker - %1</source>
        <translation>轨迹编辑器 - %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Clear tracks?</source>
        <translation>清除轨迹？</translation>
    </message>
</context>
<context>
    <name>Impostors::GrabberTool</name>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material and node need the base material &quot;%1&quot;, which the project&apos;s data lacks.</source>
        <translation>替身的图集已保存，但其材质和节点需要基础材质“%1”，而项目数据中缺少该文件。</translation>
    </message>
    <message>
        <source>The impostor&apos;s atlases are saved, but its material &quot;%1&quot; could not be made from &quot;%2&quot;.</source>
        <translation>替身的图集已保存，但无法从“%2”创建其材质“%1”。</translation>
    </message>
</context>
</TS>
