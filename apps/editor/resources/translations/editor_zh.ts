<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About ORVANTA 2</source>
        <translation>关于 ORVANTA 2</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;Notices, terms, and conditions pertaining to third-party software&lt;/p&gt;&lt;p&gt;are located at &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;and incorporated by reference herein.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table width=&quot;100%&quot; cellpadding=&quot;5&quot; style=&quot;color:#c2c5cc&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot;&gt;&lt;p&gt;与第三方软件相关的声明、条款和条件&lt;/p&gt;&lt;p&gt;位于 &lt;a href=&quot;%1&quot;&gt; &lt;span style=&quot;text-decoration: underline; color: #93D73B;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;p&gt;并通过引用纳入本文。&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot;color: #c2c2c2;&quot;&gt;版本&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The engine team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;The editor team&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Programming&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The tools team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;Contributors&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The project leads&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Additional Project Management&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The release coordinators&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Quality Assurance&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The test team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Builds&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The build team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D Assets&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The art team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;GUI Design&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The design team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Documentation&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;The documentation team&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;Special Thanks To:&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;Everyone who tried the early builds&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;3rd-Party Libraries&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }span.header { font-size: 21px; color: #e2e2e2; }td.shift { padding-left: 60px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;table width=&quot;100%&quot;&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;程序开发&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;引擎团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;编辑器团队&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;其他程序开发&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;工具团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;贡献者&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;项目管理&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;项目负责人&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;其他项目管理&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;发布协调人&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;质量保证&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;测试团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;构建&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;构建团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;3D 资源&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;美术团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;GUI 设计&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;设计团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;文档&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;文档团队&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;&lt;p&gt;&lt;span class=&quot;header&quot;&gt;特别鸣谢：&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td class=&quot;shift&quot;&gt;&lt;p&gt;所有试用早期版本的朋友&lt;/p&gt;&lt;/td&gt;&lt;td&gt;&lt;p&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td colspan=&quot;2&quot; align=&quot;center&quot; style=&quot;padding-top: 50px;&quot;&gt;&lt;span style=&quot;font-size: 22px; color: #ffffff;&quot;&gt;第三方库&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>浏览</translation>
    </message>
    <message>
        <source>Select Asset</source>
        <translation>选择资源</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Missing (%1)</source>
        <translation>缺失 (%1)</translation>
    </message>
</context>
<context>
    <name>BinaryLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (GUI).</source>
        <translation>正在准备启动器文件（GUI）。</translation>
    </message>
</context>
<context>
    <name>BitMaskDialog</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>物理相交</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>相交</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>视口</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>声音遮挡</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
</context>
<context>
    <name>BuildTool</name>
    <message>
        <source>SDK is not available and the requested configuration (%1) is not equal to current (%2).</source>
        <translation>SDK 不可用，且请求的配置 (%1) 与当前配置 (%2) 不一致。</translation>
    </message>
    <message>
        <source>SDK is not available and the requested precision (%1) is not equal to current (%2).</source>
        <translation>SDK 不可用，且请求的精度 (%1) 与当前精度 (%2) 不一致。</translation>
    </message>
    <message>
        <source>The SDK has no %1 precision engine (%2 doesn&apos;t exist).</source>
        <translation>SDK 中没有 %1 精度的引擎（%2 不存在）。</translation>
    </message>
    <message>
        <source>VR headsets are not supported on Linux.</source>
        <translation>Linux 上不支持 VR 头显。</translation>
    </message>
    <message>
        <source>[Build Tool] Data path is empty!</source>
        <translation>[Build Tool] 数据路径为空！</translation>
    </message>
    <message>
        <source>VR Mode</source>
        <translation>VR 模式</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>视频调试</translation>
    </message>
    <message>
        <source>Please set the Project Name.</source>
        <translation>请设置项目名称。</translation>
    </message>
    <message>
        <source>Please set the Build Folder.</source>
        <translation>请设置构建文件夹。</translation>
    </message>
    <message>
        <source>[Build Tool] The Development configuration can use Debug or Development binaries.</source>
        <translation>[Build Tool] 开发版配置可以使用调试版或开发版二进制文件。</translation>
    </message>
    <message>
        <source>[Build Tool] The Release configuration can use only Release binaries.</source>
        <translation>[Build Tool] 发布版配置只能使用发布版二进制文件。</translation>
    </message>
    <message>
        <source>SDK is not available and the requested binary (%1) is not equal to current (%2).</source>
        <translation>SDK 不可用，且请求的二进制文件 (%1) 与当前二进制文件 (%2) 不一致。</translation>
    </message>
    <message>
        <source>[Internal error] There is no any application file.</source>
        <translation>[内部错误] 没有任何应用程序文件。</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>发布版</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>开发版</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>The application file is empty.</source>
        <translation>未指定应用程序文件。</translation>
    </message>
    <message>
        <source>The application file doesn&apos;t exist (%1).</source>
        <translation>应用程序文件不存在 (%1)。</translation>
    </message>
    <message>
        <source>%1
Please set a valid executable file (%2).</source>
        <translation>%1
请设置有效的可执行文件 (%2)。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The Project Name is the name of the build&apos;s folder: it cannot be &quot;.&quot; or &quot;..&quot; or contain &quot;/&quot; or &quot;\&quot;.
Please set another Project Name.</source>
        <translation>项目名称即构建文件夹的名称：不能为“.”或“..”，也不能包含“/”或“\”。
请设置其他项目名称。</translation>
    </message>
    <message>
        <source>The Build Folder must be an absolute path.
Please choose another location.</source>
        <translation>构建文件夹必须是绝对路径。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) is a symbolic link, and a build empties its output folder first: it would empty the folder the link points to.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 是符号链接，而构建会先清空其输出文件夹：这将清空该链接指向的文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) is the file system root or holds the home folder, and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 是文件系统根目录或包含主文件夹，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a folder of the system (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 是系统文件夹 (%2) 或位于其中，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) is or lies inside a private folder of home (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 是主文件夹中的私有文件夹 (%2) 或位于其中，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>构建文件夹不能设置为当前数据目录或其任何子目录。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the project folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 与项目文件夹 (%2) 重叠，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the data directory (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 与数据目录 (%2) 重叠，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the engine binaries folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 与引擎二进制文件夹 (%2) 重叠，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
    <message>
        <source>The output folder (%1) overlaps the SDK folder (%2), and a build empties its output folder first.
Please choose another location.</source>
        <translation>输出文件夹 (%1) 与 SDK 文件夹 (%2) 重叠，而构建会先清空其输出文件夹。
请选择其他位置。</translation>
    </message>
</context>
<context>
    <name>CSBuilder</name>
    <message>
        <source>C# project compilation.</source>
        <translation>正在编译 C# 项目。</translation>
    </message>
    <message>
        <source>[Build Tool] C# manager did not finish compiling after %1 rounds.</source>
        <translation>[Build Tool] C# 管理器在 %1 轮后仍未完成编译。</translation>
    </message>
    <message>
        <source>[Build Tool] </source>
        <translation>[Build Tool] </translation>
    </message>
    <message>
        <source>[Build Tool] C# manager has some unexpected errors.</source>
        <translation>[Build Tool] C# 管理器出现意外错误。</translation>
    </message>
</context>
<context>
    <name>CSharpFilesSource</name>
    <message>
        <source>Preparing C# binaries.</source>
        <translation>正在准备 C# 二进制文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Internal error: no runtime identifier for the target system (%1).</source>
        <translation>[Build Tool] 内部错误：目标系统没有运行时标识符 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] 找不到所需文件 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] The C# output folder must be an absolute path (%1).</source>
        <translation>[Build Tool] C# 输出文件夹必须是绝对路径 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] Main CS executable file not found.</source>
        <translation>[Build Tool] 找不到 CS 主可执行文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read .csproj file (%1).</source>
        <translation>[Build Tool] 无法读取 .csproj 文件 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file doesn&apos;t contain the key Project-&gt;PropertyGroup-&gt;AssemblyName for the requested configuration - (%1).</source>
        <translation>[Build Tool] .csproj 文件中没有所请求配置的 Project-&gt;PropertyGroup-&gt;AssemblyName 键 - (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy .csproj file.</source>
        <translation>[Build Tool] 无法复制 .csproj 文件。</translation>
    </message>
    <message>
        <source>Building C# binaries.</source>
        <translation>正在构建 C# 二进制文件。</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed. Internal error: folder cannot be renamed.</source>
        <translation>[Build Tool] CS 发布失败。内部错误：无法重命名文件夹。</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed: the .NET tool left no publish folder (%1).</source>
        <translation>[Build Tool] CS 发布失败：.NET 工具未留下发布文件夹 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] CS publishing failed.</source>
        <translation>[Build Tool] CS 发布失败。</translation>
    </message>
    <message>
        <source>[Build Tool] C# publishing was cancelled: the .NET tool was stopped.</source>
        <translation>[Build Tool] C# 发布已取消：.NET 工具已停止。</translation>
    </message>
    <message>
        <source>[Build Tool] The .NET tool could not be started (%1): %2.</source>
        <translation>[Build Tool] 无法启动 .NET 工具 (%1)：%2。</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains unknown configuration parameters - (%1).</source>
        <translation>[Build Tool] .csproj 文件包含未知的配置参数 - (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] .csproj file contains wrong configuration parameters - %1.</source>
        <translation>[Build Tool] .csproj 文件包含错误的配置参数 - %1。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Console command</source>
        <translation>控制台命令</translation>
    </message>
</context>
<context>
    <name>ContentFileGuids</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>正在查找资源依赖项。</translation>
    </message>
    <message>
        <source>Analyzing asset dependencies.</source>
        <translation>正在分析资源依赖项。</translation>
    </message>
</context>
<context>
    <name>ContentFilesSource</name>
    <message>
        <source>[Build Tool] The project&apos;s own guids.db (%1) is left out: the build writes its own.</source>
        <translation>[Build Tool] 已排除项目自身的 guids.db (%1)：构建会写入自己的 guids.db。</translation>
    </message>
    <message>
        <source>Preparing content files.</source>
        <translation>正在准备内容文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot open %1.</source>
        <translation>[Build Tool] 无法打开 %1。</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (boot config).</source>
        <translation>[Build Tool] 无法创建临时文件（启动配置）。</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot prepare the boot configuration: the editor is shutting down.</source>
        <translation>[Build Tool] 无法准备启动配置：编辑器正在关闭。</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot read %1.</source>
        <translation>[Build Tool] 无法读取 %1。</translation>
    </message>
    <message>
        <source>[Build Tool] [Internal error] BootConfig::save.</source>
        <translation>[Build Tool] [内部错误] BootConfig::save。</translation>
    </message>
    <message>
        <source>[Build Tool] Cannot create a temporary file (guids db).</source>
        <translation>[Build Tool] 无法创建临时文件（guids db）。</translation>
    </message>
</context>
<context>
    <name>CopyingHandler</name>
    <message>
        <source>[Build Tool] Target (%1) of the file (%2) leaves the build folder; the file is skipped.</source>
        <translation>[Build Tool] 文件 (%2) 的目标 (%1) 位于构建文件夹之外，已跳过该文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t write package (%1): %2.</source>
        <translation>[Build Tool] 无法写入包 (%1)：%2。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t create directory (%1).</source>
        <translation>[Build Tool] 无法创建目录 (%1)。</translation>
    </message>
    <message>
        <source>Copying - (%1)</source>
        <translation>正在复制 - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t copy file from (%1) to (%2).</source>
        <translation>[Build Tool] 无法将文件从 (%1) 复制到 (%2)。</translation>
    </message>
    <message>
        <source>Packing - (%1)</source>
        <translation>正在打包 - (%1)</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t open %1 file.</source>
        <translation>[Build Tool] 无法打开文件 %1。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t pack file (%1) to package (%2).</source>
        <translation>[Build Tool] 无法将文件 (%1) 打包到包 (%2) 中。</translation>
    </message>
    <message>
        <source>[Build Tool] Can&apos;t read %1 file.</source>
        <translation>[Build Tool] 无法读取文件 %1。</translation>
    </message>
    <message>
        <source>[Build Tool] %1 file(s) could not be written to the build.</source>
        <translation>[Build Tool] 有 %1 个文件无法写入构建。</translation>
    </message>
</context>
<context>
    <name>CreateNodesAction</name>
    <message>
        <source>Create Nodes</source>
        <translation>创建节点</translation>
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
    <message>
        <source>Select Track</source>
        <translation>选择轨迹</translation>
    </message>
    <message>
        <source>Save Track</source>
        <translation>保存轨迹</translation>
    </message>
    <message>
        <source>Tracks (*.track)</source>
        <translation>轨迹 (*.track)</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>选择材质</translation>
    </message>
</context>
<context>
    <name>EditorStopper</name>
    <message>
        <source>Pausing Editor modules.</source>
        <translation>正在暂停编辑器模块。</translation>
    </message>
</context>
<context>
    <name>EngineFilesSource</name>
    <message>
        <source>Preparing Engine files.</source>
        <translation>正在准备引擎文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Required file not found (%1).</source>
        <translation>[Build Tool] 找不到所需文件 (%1)。</translation>
    </message>
</context>
<context>
    <name>EngineInfo</name>
    <message>
        <source>[Build Tool] EngineInfo. Cannot detect a build configuration</source>
        <translation>[Build Tool] EngineInfo：无法检测构建配置</translation>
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
    <name>Executor</name>
    <message>
        <source>Post-processing...</source>
        <translation>正在后处理...</translation>
    </message>
</context>
<context>
    <name>ExtraEngineFilesSource</name>
    <message>
        <source>Preparing additional Engine files.</source>
        <translation>正在准备附加的引擎文件。</translation>
    </message>
    <message>
        <source>[Build Tool] File doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] 文件不存在 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] Video API (Direct X) is not available for Linux.</source>
        <translation>[Build Tool] 视频 API (Direct X) 在 Linux 上不可用。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>DISCORD</source>
        <translation>DISCORD</translation>
    </message>
    <message>
        <source>The fastest way to get in touch with ORVANTA enthusiasts and the development team. Discuss in real-time what’s important for you.</source>
        <translation>与 ORVANTA 爱好者和开发团队取得联系的最快途径。实时讨论您关心的问题。</translation>
    </message>
    <message>
        <source>Open ORVANTA&apos;s official Discord channel</source>
        <translation>打开 ORVANTA 官方 Discord 频道</translation>
    </message>
    <message>
        <source>GETTING STARTED</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>First time with ORVANTA? Start learning about its capabilities, terminology, and project workflow here.</source>
        <translation>初次使用 ORVANTA？从这里开始了解它的功能、术语和项目工作流程。</translation>
    </message>
    <message>
        <source>Read our &lt;b&gt;Getting Started&lt;/b&gt; section in our online documentation</source>
        <translation>阅读在线文档中的&lt;b&gt;入门&lt;/b&gt;章节</translation>
    </message>
    <message>
        <source>VIDEO TUTORIALS</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source>Learn ORVANTA from UI to content optimization by watching our video tutorials.</source>
        <translation>观看我们的视频教程，从界面到内容优化全面学习 ORVANTA。</translation>
    </message>
    <message>
        <source>Watch our video tutorials on Youtube</source>
        <translation>在 Youtube 上观看我们的视频教程</translation>
    </message>
    <message>
        <source>ONLINE DOCS</source>
        <translation>在线文档</translation>
    </message>
    <message>
        <source>Our thorough and well-organized documentation covers all aspects of development within ORVANTA.</source>
        <translation>我们详尽且条理清晰的文档涵盖了在 ORVANTA 中进行开发的方方面面。</translation>
    </message>
    <message>
        <source>Read the latest online documentation at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>在 &lt;b&gt;help.orvanta.example&lt;/b&gt; 阅读最新的在线文档</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source>Stuck on something? Ask the ORVANTA community on our user forum for advice.</source>
        <translation>遇到问题？在用户论坛上向 ORVANTA 社区寻求建议。</translation>
    </message>
    <message>
        <source>Visit the user forum at &lt;b&gt;help.orvanta.example&lt;/b&gt;</source>
        <translation>访问用户论坛 &lt;b&gt;help.orvanta.example&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show this at startup</source>
        <translation>启动时显示此窗口</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>You&apos;ve changed language settings, please restart OrvantaEditor to apply your changes!</source>
        <translation>您已更改语言设置，请重新启动 OrvantaEditor 以应用更改！</translation>
    </message>
</context>
<context>
    <name>ImpostorGrabberWindow</name>
    <message>
        <source>Final Image</source>
        <translation>最终图像</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the final image (model as is) for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成最终图像（模型原样）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the final image name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;最终图像名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Albedo</source>
        <translation>反照率</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the albedo texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成反照率纹理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the albedo texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;反照率纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>法线</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the normals texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;法线纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the shading texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成着色纹理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the shading texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;着色纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Baked AO</source>
        <translation>烘焙 AO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the baked AO texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成烘焙 AO 纹理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the baked ambient occlusion texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;烘焙环境光遮蔽纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SSAO</source>
        <translation>SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the SSAO texture (not ray-traced SSAO)  for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成 SSAO 纹理（非光线追踪 SSAO）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the SSAO (not ray-traced SSAO) texture name.&lt;/p&gt;&lt;p&gt;The SSAO texture stores the screen-space ambient occlusion of the grabbed views.&lt;/p&gt;</source>
        <translation>&lt;p&gt;SSAO（非光线追踪 SSAO）纹理名称的后缀。&lt;/p&gt;&lt;p&gt;SSAO 纹理存储所抓取视图的屏幕空间环境光遮蔽。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Translucence</source>
        <translation>透射</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables generation of the translucence texture for the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为替身生成透射纹理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the translucence texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;透射纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if the depth texture should be generated for the impostor.&lt;/p&gt;&lt;p&gt;The depth texture lets the impostor&apos;s surface meet the ground and other objects at the right distance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;指定是否为替身生成深度纹理。&lt;/p&gt;&lt;p&gt;深度纹理使替身的表面在正确的距离与地面及其他物体相接。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the depth texture name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;深度纹理名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Opacity Lerp Map</source>
        <translation>不透明度插值贴图</translation>
    </message>
    <message>
        <source>&lt;p&gt;Specifies if an additional texture should be generated for the impostor. This texture is used for smooth linear interpolation when the camera rotates around the object avoiding abrupt switching between the sprites.&lt;/p&gt;</source>
        <translation>&lt;p&gt;指定是否为替身生成一张附加纹理。相机绕物体旋转时，该纹理用于平滑的线性插值，避免精灵之间的突然切换。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Postfix for the opacity lerp map name.&lt;/p&gt;</source>
        <translation>&lt;p&gt;不透明度插值贴图名称的后缀。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>With SSAO</source>
        <translation>含 SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture stores color values multiplied by the SSAO coefficient.&lt;/p&gt;&lt;p&gt;Makes it possible to improve the relief effect of the impostor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的反照率纹理存储乘以 SSAO 系数后的颜色值。&lt;/p&gt;&lt;p&gt;可增强替身的立体感。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Without SSAO</source>
        <translation>不含 SSAO</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed albedo texture simply stores color values from the albedo buffer.&lt;/p&gt;&lt;p&gt;When selected, generated impostors look brighter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的反照率纹理直接存储反照率缓冲区中的颜色值。&lt;/p&gt;&lt;p&gt;选中后，生成的替身看起来更亮。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Vegetation</source>
        <translation>用于植被</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture will look rounded (i.e. it differs from the normal data stored in the normal buffer).&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的法线纹理看起来呈圆润状（即与法线缓冲区中存储的法线数据不同）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>For Other Objects</source>
        <translation>用于其他物体</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed normal texture simply stores values from the normal buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的法线纹理直接存储法线缓冲区中的值。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture stores information on vegetation translucence. It imitates translucency of a tree crown at the edges.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的透射纹理存储植被的透射信息，可模拟树冠边缘的透光效果。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Grabbed translucence texture simply stores data from the translucence buffer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取的透射纹理直接存储透射缓冲区中的数据。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Impostors Creator</source>
        <translation>替身创建器</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create impostor for the selected object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为所选物体创建替身。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file format</source>
        <translation>纹理文件格式</translation>
    </message>
    <message>
        <source>&lt;p&gt;Resolution of the grabbed texture.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取纹理的分辨率。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates horizontally around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;相机绕物体水平旋转时，抓取到替身纹理中的帧数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of samples per pixel used for supersampling.&lt;/p&gt;&lt;p&gt;Higher values give smoother edges and take longer to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;超采样时每像素使用的采样数。&lt;/p&gt;&lt;p&gt;值越高，边缘越平滑，抓取耗时也越长。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number of frames to be grabbed into the impostor texture, when the camera rotates vertically around the object.&lt;/p&gt;</source>
        <translation>&lt;p&gt;相机绕物体垂直旋转时，抓取到替身纹理中的帧数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aspect ratio (width/height) of the grabbed textures.&lt;/p&gt;&lt;p&gt;Fit it to the object&apos;s shape to use the texture&apos;s pixels best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;抓取纹理的宽高比（宽/高）。&lt;/p&gt;&lt;p&gt;使其与物体形状相符，以充分利用纹理的像素。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Texture padding.&lt;/p&gt;&lt;p&gt;The recommended value is &lt;b&gt;256&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;纹理填充。&lt;/p&gt;&lt;p&gt;推荐值为 &lt;b&gt;256&lt;/b&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Phi</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>超采样</translation>
    </message>
    <message>
        <source>Theta</source>
        <translation>Theta</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>替身创建器</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>名称“%1”不能包含“/”、“\”或“..”。</translation>
    </message>
    <message>
        <source>Grabbing Impostor Textures...</source>
        <translation>正在抓取替身纹理...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The impostor of &quot;%1&quot; could not be created: the node has nothing to grab.</source>
        <translation>无法创建“%1”的替身：该节点没有可抓取的内容。</translation>
    </message>
    <message>
        <source>Select one node to create its impostor.</source>
        <translation>请选择一个节点以创建其替身。</translation>
    </message>
    <message>
        <source>The selected node has no size to grab.</source>
        <translation>所选节点没有可抓取的尺寸。</translation>
    </message>
    <message>
        <source>Tick at least one texture.</source>
        <translation>请至少勾选一种纹理。</translation>
    </message>
    <message>
        <source>The resolution is too small for this Phi, Theta and Aspect: a view would be under one pixel.</source>
        <translation>对于当前的 Phi、Theta 和宽高比，分辨率过小：单个视图将不足一个像素。</translation>
    </message>
    <message>
        <source>The supersampled views would be larger than 16384 pixels: lower the resolution or the supersampling.</source>
        <translation>超采样后的视图将大于 16384 像素：请降低分辨率或超采样。</translation>
    </message>
    <message>
        <source>A postfix may not hold &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: &quot;%1&quot;.</source>
        <translation>后缀不能包含“/”、“\”或“..”：“%1”。</translation>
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
<context>
    <name>Item</name>
    <message>
        <source>Surface Name</source>
        <translation>表面名称</translation>
    </message>
    <message>
        <source>Mesh Name</source>
        <translation>网格名称</translation>
    </message>
    <message>
        <source>World Node</source>
        <translation>世界节点</translation>
    </message>
    <message>
        <source>Mesh Instances</source>
        <translation>网格实例</translation>
    </message>
    <message>
        <source>Polygons Per Surface</source>
        <translation>每表面多边形数</translation>
    </message>
    <message>
        <source>Viewport Polygons</source>
        <translation>视口多边形数</translation>
    </message>
    <message>
        <source>Shadow Polygons</source>
        <translation>阴影多边形数</translation>
    </message>
    <message>
        <source>Reflection Polygons</source>
        <translation>反射多边形数</translation>
    </message>
    <message>
        <source>Sum Polygons</source>
        <translation>多边形总数</translation>
    </message>
    <message>
        <source>Min Visibility</source>
        <translation>最小可见距离</translation>
    </message>
    <message>
        <source>Max Visibility</source>
        <translation>最大可见距离</translation>
    </message>
    <message>
        <source>Min Fade</source>
        <translation>最小淡出距离</translation>
    </message>
    <message>
        <source>Max Fade</source>
        <translation>最大淡出距离</translation>
    </message>
    <message>
        <source>Min Parent</source>
        <translation>最小父级距离</translation>
    </message>
    <message>
        <source>Max Parent</source>
        <translation>最大父级距离</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>相交</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>物理相交</translation>
    </message>
    <message>
        <source>Lightmap</source>
        <translation>光照贴图</translation>
    </message>
    <message>
        <source>Custom Surface Texture</source>
        <translation>自定义表面纹理</translation>
    </message>
    <message>
        <source>Lighting Mode</source>
        <translation>光照模式</translation>
    </message>
    <message>
        <source>Cast Omni And Proj Shadows</source>
        <translation>投射泛光灯和投影灯阴影</translation>
    </message>
    <message>
        <source>Cast World Shadows</source>
        <translation>投射世界光阴影</translation>
    </message>
    <message>
        <source>Cast Environment Probe Shadows</source>
        <translation>投射环境探针阴影</translation>
    </message>
    <message>
        <source>VRAM Size</source>
        <translation>显存大小</translation>
    </message>
    <message>
        <source>RAM Size</source>
        <translation>内存大小</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>磁盘大小</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>DIP 数</translation>
    </message>
    <message>
        <source>Sum Dips</source>
        <translation>DIP 总数</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>LightBakingTool::ProgressWidget</name>
    <message>
        <source>Stop Baking</source>
        <translation>停止烘焙</translation>
    </message>
    <message>
        <source>Baking Lighting</source>
        <translation>正在烘焙光照</translation>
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
    <message>
        <source>Light Baking</source>
        <translation>光照烘焙</translation>
    </message>
    <message>
        <source>Baking: %1%</source>
        <translation>烘焙中：%1%</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>停止烘焙</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>烘焙光照</translation>
    </message>
</context>
<context>
    <name>LightMeterMaxIntensityWidget</name>
    <message>
        <source>Light Meter Max</source>
        <translation>照度计最大值</translation>
    </message>
    <message>
        <source>Readings at this value show red, above it white. A white surface in full light reads %1.</source>
        <translation>读数等于此值时显示为红色，高于此值时显示为白色。完全受光的白色表面读数为 %1。</translation>
    </message>
</context>
<context>
    <name>MainExeFilesSource</name>
    <message>
        <source>Preparing main executable file.</source>
        <translation>正在准备主可执行文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Required file doesn&apos;t exist (%1).</source>
        <translation>[Build Tool] 所需文件不存在 (%1)。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>保存世界</translation>
    </message>
    <message>
        <source>Close World</source>
        <translation>关闭世界</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Asset Browser</source>
        <translation>资源浏览器</translation>
    </message>
    <message>
        <source>World Hierarchy</source>
        <translation>世界层级</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Editor Viewport</source>
        <translation>编辑器视口</translation>
    </message>
    <message>
        <source>Engine Viewport</source>
        <translation>引擎视口</translation>
    </message>
    <message>
        <source>Reset Windows Layout</source>
        <translation>重置窗口布局</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>包</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>创建构建</translation>
    </message>
    <message>
        <source>Asset Cleaner</source>
        <translation>资源清理器</translation>
    </message>
    <message>
        <source>Content Profiler</source>
        <translation>内容分析器</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <source>Light Baking</source>
        <translation>光照烘焙</translation>
    </message>
    <message>
        <source>Impostor Creator</source>
        <translation>替身创建器</translation>
    </message>
    <message>
        <source>Randomizer</source>
        <translation>随机化工具</translation>
    </message>
    <message>
        <source>Video Grabber</source>
        <translation>视频抓取器</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>轨迹编辑器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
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
    <name>MeshAnimationsWidget</name>
    <message>
        <source>Mesh Animation - %1</source>
        <translation>网格动画 - %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>第 %1 帧，共 %2 帧</translation>
    </message>
    <message>
        <source>No frames</source>
        <translation>无帧</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>NodeFields</name>
    <message>
        <source>A node needs a name.</source>
        <translation>节点必须有名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>A scale of 0 is not allowed.</source>
        <translation>不允许缩放为 0。</translation>
    </message>
</context>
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
        <source>The current world contains unsaved changes.
Do you want to save them before exporting the project?</source>
        <translation>当前世界包含未保存的更改。
是否在导出项目之前保存这些更改？</translation>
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
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>创建世界</translation>
    </message>
    <message>
        <source>Create Landscape Layer Map</source>
        <translation>创建地形图层贴图</translation>
    </message>
    <message>
        <source>Material Graph</source>
        <translation>材质图</translation>
    </message>
    <message>
        <source>Material Subgraph</source>
        <translation>材质子图</translation>
    </message>
    <message>
        <source>Create Material</source>
        <translation>创建材质</translation>
    </message>
    <message>
        <source>Inherit From Base Material</source>
        <translation>继承自基础材质</translation>
    </message>
    <message>
        <source>Create Code</source>
        <translation>创建代码</translation>
    </message>
    <message>
        <source>C# Component</source>
        <translation>C# 组件</translation>
    </message>
    <message>
        <source>Base Material</source>
        <translation>基础材质</translation>
    </message>
    <message>
        <source>Decal</source>
        <translation>贴花</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Opaque Tessellated</source>
        <translation>不透明（曲面细分）</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Transparent Tessellated</source>
        <translation>透明（曲面细分）</translation>
    </message>
    <message>
        <source>Unlit</source>
        <translation>无光照</translation>
    </message>
    <message>
        <source>Unlit Tessellated</source>
        <translation>无光照（曲面细分）</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Custom Post</source>
        <translation>自定义后处理</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Fragment</source>
        <translation>片元</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Vertex</source>
        <translation>顶点</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>着色器</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;. Will use the default cache directory: &quot;%2&quot;.</source>
        <translation>缓存目录不可写入：“%1”。将使用默认缓存目录：“%2”。</translation>
    </message>
    <message>
        <source>Cache directory is not writable: &quot;%1&quot;.</source>
        <translation>缓存目录不可写入：“%1”。</translation>
    </message>
    <message>
        <source>Assets Using This One</source>
        <translation>使用此资源的资源</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>使用此资源的世界节点</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>此资源使用的资源</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在分析项目中的资源，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
    <message>
        <source>There are no selected assets.</source>
        <translation>未选择任何资源。</translation>
    </message>
    <message>
        <source>Select Asset To Replace</source>
        <translation>选择要替换的资源</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>替换资源链接</translation>
    </message>
    <message>
        <source>Selected asset(s) will be permanently replaced in all other assets using them in this project.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>所选资源将在本项目中所有使用它们的其他资源中被永久替换。
确定要继续吗？
此操作无法撤销。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Replacing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在替换项目中的资源，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
    <message>
        <source>A property with the specified name (%1) already exists in the project. Please try setting another name.</source>
        <translation>项目中已存在指定名称 (%1) 的属性。请尝试使用其他名称。</translation>
    </message>
    <message>
        <source>Can&apos;t rename C# Component. The name (%1) is invalid. Please try setting another name.</source>
        <translation>无法重命名 C# 组件。名称 (%1) 无效。请尝试使用其他名称。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Project Migration Failed</source>
        <translation>项目迁移失败</translation>
    </message>
    <message>
        <source>Initializing material graphs...</source>
        <translation>正在初始化材质图...</translation>
    </message>
    <message>
        <source>Initializing assets...</source>
        <translation>正在初始化资源...</translation>
    </message>
    <message>
        <source>Initializing assets... %2%</source>
        <translation>正在初始化资源... %2%</translation>
    </message>
    <message>
        <source>Initializing auxiliary systems...</source>
        <translation>正在初始化辅助系统...</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>导入包</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
    <message>
        <source>Trovehall Package History</source>
        <translation>Trovehall 包历史记录</translation>
    </message>
    <message>
        <source>Precompile All Shaders</source>
        <translation>预编译所有着色器</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开启或关闭项目中所有着色器的强制编译。&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;警告！&lt;/b&gt;&lt;/font&gt; &lt;b&gt;着色器缓存是获得最佳、稳定性能的必要条件。禁用缓存生成会导致运行时出现大量卡顿！&lt;/b&gt;&lt;/p&gt;&lt;p&gt;在着色器缓存未完全生成的情况下测量性能毫无意义！&lt;/p&gt;&lt;p&gt;您可以暂时禁用此选项，但在将最终构建交付给客户之前，请务必重新启用。请记住，着色器缓存只生成一次，已缓存的着色器不会重新编译。&lt;/p&gt;&lt;p&gt;您也可以在通过&lt;b&gt;创建构建&lt;/b&gt;工具创建最终构建时启用额外的着色器缓存生成。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>编辑器插件管理器</translation>
    </message>
    <message>
        <source>Project build successful</source>
        <translation>项目构建成功</translation>
    </message>
    <message>
        <source>Failed to build your project</source>
        <translation>项目构建失败</translation>
    </message>
    <message>
        <source>All your C# components were built successfully.</source>
        <translation>所有 C# 组件均已成功构建。</translation>
    </message>
    <message>
        <source>Errors were detected while building some of your C# components. Click this message for details.</source>
        <translation>构建部分 C# 组件时检测到错误。单击此消息查看详细信息。</translation>
    </message>
    <message>
        <source>Failed to create destination folder</source>
        <translation>无法创建目标文件夹</translation>
    </message>
    <message>
        <source>Build Folder is not empty. All the files it contains will be deleted permanently.
Are you sure you want to continue?</source>
        <translation>构建文件夹不为空，其中的所有文件都将被永久删除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>The build&apos;s output folder will be deleted with everything in it, hidden files included:
%1</source>
        <translation>将删除构建的输出文件夹及其中的所有内容（包括隐藏文件）：
%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>保存世界</translation>
    </message>
    <message>
        <source>The current world contains unsaved changes.
Do you want to save them before assembling the project?</source>
        <translation>当前世界包含未保存的更改。
是否在生成项目之前保存这些更改？</translation>
    </message>
</context>
<context>
    <name>OutputDirRemover</name>
    <message>
        <source>Removing build output directory.</source>
        <translation>正在删除构建输出目录。</translation>
    </message>
</context>
<context>
    <name>PluginFilesSource</name>
    <message>
        <source>Preparing plugin files.</source>
        <translation>正在准备插件文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin (%1) is skipped: its name or folder would leave the build folder.</source>
        <translation>[Build Tool] 已跳过插件 (%1)：其名称或文件夹将位于构建文件夹之外。</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin file not found (%1).</source>
        <translation>[Build Tool] 找不到插件文件 (%1)。</translation>
    </message>
    <message>
        <source>[Build Tool] Plugin dependency file not found (%1).</source>
        <translation>[Build Tool] 找不到插件依赖文件 (%1)。</translation>
    </message>
</context>
<context>
    <name>PrecompileAllShadersPopupWidget</name>
    <message>
        <source>Turn Off Shaders Precompilation</source>
        <translation>关闭着色器预编译</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles forced compilation of all shaders in your project on and off.&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;WARNING!&lt;/b&gt;&lt;/font&gt; &lt;b&gt;Shader cache is required for optimum and stable performance. Disabling cache generation, results in a large number of spikes at run time!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Performance measurement without the completely generated shaders cache makes no sense!&lt;/p&gt;&lt;p&gt;You can temporarily disable this option, but be sure to enable it again before handing over the final build to your customers. Remember, shaders cache is generated only once, a shader already cached won&apos;t be re-compiled again.&lt;/p&gt;&lt;p&gt;You can also enable additional shader cache generation when creating the final build via the &lt;b&gt;Create Build&lt;/b&gt; tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开启或关闭项目中所有着色器的强制编译。&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#ff887f&quot;&gt;&lt;b&gt;警告！&lt;/b&gt;&lt;/font&gt; &lt;b&gt;着色器缓存是获得最佳、稳定性能的必要条件。禁用缓存生成会导致运行时出现大量卡顿！&lt;/b&gt;&lt;/p&gt;&lt;p&gt;在着色器缓存未完全生成的情况下测量性能毫无意义！&lt;/p&gt;&lt;p&gt;您可以暂时禁用此选项，但在将最终构建交付给客户之前，请务必重新启用。请记住，着色器缓存只生成一次，已缓存的着色器不会重新编译。&lt;/p&gt;&lt;p&gt;您也可以在通过&lt;b&gt;创建构建&lt;/b&gt;工具创建最终构建时启用额外的着色器缓存生成。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Compiling shaders:</source>
        <translation>正在编译着色器：</translation>
    </message>
    <message>
        <source>Current material:</source>
        <translation>当前材质：</translation>
    </message>
    <message>
        <source>1 material remaining</source>
        <translation>剩余 1 个材质</translation>
    </message>
    <message numerus="yes">
        <source>%n materials remaining</source>
        <translation>
            <numerusform>剩余 %n 个材质</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrecompileShaders</name>
    <message>
        <source>Create Materials - %1%.</source>
        <translation>创建材质 - %1%。</translation>
    </message>
    <message>
        <source>Shaders compilation - %1%.</source>
        <translation>着色器编译 - %1%。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>The launcher configuration (%1) cannot be read: %2.</source>
        <translation>无法读取启动器配置 (%1)：%2。</translation>
    </message>
    <message>
        <source>The application cannot be started: %1.</source>
        <translation>无法启动应用程序：%1。</translation>
    </message>
</context>
<context>
    <name>QToolBar</name>
    <message>
        <source>Tool Bar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>RandomizerWidget</name>
    <message>
        <source>Randomizer</source>
        <translation>随机化工具</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 X 轴的最小偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Y 轴的最小偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Z 轴的最小偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the X axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 X 轴的最大偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Y axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Y 轴的最大偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum offset along the Z axis for selected nodes, in units.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Z 轴的最大偏移量，以单位计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 X 轴的最小旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 Y 轴的最小旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum rotation angle around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 Z 轴的最小旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the X axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 X 轴的最大旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Y axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 Y 轴的最大旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum rotation around the Z axis for selected nodes, in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点绕 Z 轴的最大旋转角度，以度计。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>&lt;p&gt;To downscale  selected nodes, specify values in range &lt;b&gt;[0;1)&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;要缩小所选节点，请指定 &lt;b&gt;[0;1)&lt;/b&gt; 范围内的值&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 X 轴的最小缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Y 轴的最小缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Z 轴的最小缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the X axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 X 轴的最大缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Y axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Y 轴的最大缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum scale factor along the Z axis for selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选节点沿 Z 轴的最大缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Uniform scale</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles uniform scale on and off.&lt;/p&gt;&lt;p&gt;When enabled a single scaling factor range will be used for all axes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开启或关闭等比缩放。&lt;/p&gt;&lt;p&gt;启用后，所有轴都使用同一个缩放系数范围。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Place Nodes as NodeReference</source>
        <translation>以 NodeReference 形式放置节点</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles adding the specified nodes as &lt;em&gt;NodeReferences&lt;/em&gt; to the scene on and off.&lt;/p&gt;&lt;p&gt;When disabled, the replaced nodes will change their types to the types of the replacing nodes stored in the &lt;b&gt;*.node&lt;/b&gt; files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开启或关闭将指定节点以 &lt;em&gt;NodeReference&lt;/em&gt; 形式添加到场景中。&lt;/p&gt;&lt;p&gt;禁用时，被替换的节点会将其类型更改为 &lt;b&gt;*.node&lt;/b&gt; 文件中所存储的替换节点的类型。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new &lt;b&gt;*.node&lt;/b&gt; or &lt;b&gt;*. mesh&lt;/b&gt; file to be used to replace selected nodes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;添加新的 &lt;b&gt;*.node&lt;/b&gt; 或 &lt;b&gt;*. mesh&lt;/b&gt; 文件，用于替换所选节点。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>&lt;p&gt;Replace selected nodes with the ones taken randomly from the list above, having ther transformation parameters set randomly according to specified ranges for translation, rotation and scale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;用从上方列表中随机选取的节点替换所选节点，并按照为平移、旋转和缩放指定的范围随机设置其变换参数。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RemoveNodesAction</name>
    <message>
        <source>Delete Nodes</source>
        <translation>删除节点</translation>
    </message>
</context>
<context>
    <name>RenameNodesAction</name>
    <message>
        <source>Rename Nodes</source>
        <translation>重命名节点</translation>
    </message>
</context>
<context>
    <name>ReparentNodesAction</name>
    <message>
        <source>Reparent Nodes</source>
        <translation>更改节点父级</translation>
    </message>
</context>
<context>
    <name>ResettableWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ScriptLauncherFilesSource</name>
    <message>
        <source>Preparing Launcher files (script).</source>
        <translation>正在准备启动器文件（脚本）。</translation>
    </message>
</context>
<context>
    <name>SelectionAction</name>
    <message>
        <source>Change Selection</source>
        <translation>更改选择</translation>
    </message>
</context>
<context>
    <name>SetNodeTransformAction</name>
    <message>
        <source>Transform Nodes</source>
        <translation>变换节点</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show tool-tips</source>
        <translation>显示工具提示</translation>
    </message>
    <message>
        <source>txt, csv, json</source>
        <translation>txt, csv, json</translation>
    </message>
    <message>
        <source>Extensions of your own plain-text files; they are searched for asset references.</source>
        <translation>您自己的纯文本文件的扩展名；将在这些文件中搜索资源引用。</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>User text file extensions</source>
        <translation>用户文本文件扩展名</translation>
    </message>
    <message>
        <source>Restart the editor to use the new interface language.</source>
        <translation>重新启动编辑器以使用新的界面语言。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file extension: use letters, digits, &apos;_&apos; and &apos;-&apos; only.</source>
        <translation>“%1”不是文件扩展名：只能使用字母、数字、“_”和“-”。</translation>
    </message>
</context>
<context>
    <name>ShadersCompilationPopupWidget</name>
    <message>
        <source>Compiling Shaders</source>
        <translation>正在编译着色器</translation>
    </message>
</context>
<context>
    <name>SoundFilesSource</name>
    <message>
        <source>Preparing a sound library.</source>
        <translation>正在准备声音库。</translation>
    </message>
    <message>
        <source>[Build Tool] File not found (%1).</source>
        <translation>[Build Tool] 找不到文件 (%1)。</translation>
    </message>
</context>
<context>
    <name>TextureScreenDensityWidget</name>
    <message>
        <source>Texels per unit</source>
        <translation>每单位纹素数</translation>
    </message>
    <message>
        <source>No texture</source>
        <translation>无纹理</translation>
    </message>
</context>
<context>
    <name>ThumbnailsGenerationPopupWidget</name>
    <message>
        <source>Thumbnails Generation</source>
        <translation>生成缩略图</translation>
    </message>
    <message>
        <source>Current Asset:</source>
        <translation>当前资源：</translation>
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
    <name>UserFilesSource</name>
    <message>
        <source>Preparing user files.</source>
        <translation>正在准备用户文件。</translation>
    </message>
    <message>
        <source>[Build Tool] The copy rule from (%1) to (%2) is skipped: its target leaves the build folder.</source>
        <translation>[Build Tool] 已跳过从 (%1) 到 (%2) 的复制规则：其目标位于构建文件夹之外。</translation>
    </message>
    <message>
        <source>[Build Tool] No files will be copied from this path (%1).</source>
        <translation>[Build Tool] 不会从此路径 (%1) 复制任何文件。</translation>
    </message>
    <message>
        <source>[Build Tool] Path (and/or wildcard) not recognized (%1).</source>
        <translation>[Build Tool] 无法识别路径（和/或通配符）(%1)。</translation>
    </message>
</context>
<context>
    <name>VideoGrabberController</name>
    <message>
        <source>Error grabbing sequence: the track&apos;s length or unit time is not valid</source>
        <translation>抓取序列出错：轨迹的长度或单位时间无效</translation>
    </message>
    <message>
        <source>Error grabbing sequence: track not specified</source>
        <translation>抓取序列出错：未指定轨迹</translation>
    </message>
    <message>
        <source>Error grabbing sequence: failed to load track &quot;%1&quot;</source>
        <translation>抓取序列出错：无法加载轨迹“%1”</translation>
    </message>
</context>
<context>
    <name>VideoGrabberForm</name>
    <message>
        <source>Video Grabber</source>
        <translation>视频抓取器</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a single screenshot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;拍摄单张截图。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>单张</translation>
    </message>
    <message>
        <source>&lt;p&gt;Take a sequence of screenshots with the specified FPS according to the loaded &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;根据加载的 &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; 文件，以指定的 FPS 拍摄一系列截图。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>&lt;p&gt;Frame rate of the track animation to grab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要抓取的轨迹动画的帧率。&lt;/p&gt;</translation>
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
        <translation>轨迹</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to a &lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;em&gt;*.track&lt;/em&gt;&lt;/b&gt; 文件的路径。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracker file</source>
        <translation>轨迹文件</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>&lt;p&gt;Camera, the viewport of which should be captured.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要捕获其视口的相机。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update the list of available cameras.&lt;/p&gt;</source>
        <translation>&lt;p&gt;更新可用相机列表。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>&lt;p&gt;Warm up of the video grabber: the number of frames to skip before capturing the viewport.&lt;/p&gt;</source>
        <translation>&lt;p&gt;视频抓取器的预热：开始捕获视口之前要跳过的帧数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Output width.</source>
        <translation>输出宽度。</translation>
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
        <translation>输出高度。</translation>
    </message>
    <message>
        <source>1080</source>
        <translation>1080</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset to the current viewport resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;重置为当前视口分辨率。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>&lt;p&gt;Anti-aliasing mode for the output image.&lt;/p&gt;
&lt;p&gt;The image is captured with the output resolution multiplied by the specified value (by 2 or 4) and then it is resized to the initial output resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;输出图像的抗锯齿模式。&lt;/p&gt;
&lt;p&gt;以输出分辨率乘以指定值（2 或 4）的分辨率捕获图像，然后再缩放回初始输出分辨率。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>输出文件</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Destination folder.</source>
        <translation>目标文件夹。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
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
        <translation>dds 8bit</translation>
    </message>
    <message>
        <source>dds 10bit</source>
        <translation>dds 10bit</translation>
    </message>
    <message>
        <source>dds 16bit</source>
        <translation>dds 16bit</translation>
    </message>
    <message>
        <source>8 bit per channel</source>
        <translation>每通道 8 位</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggles capturing of the transparent background of the scene on and off.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开启或关闭捕获场景的透明背景。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Background alpha mask</source>
        <translation>背景 Alpha 遮罩</translation>
    </message>
    <message>
        <source>Grab</source>
        <translation>抓取</translation>
    </message>
    <message>
        <source>16 bit per channel</source>
        <translation>每通道 16 位</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot save file: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Resolution settings are very high and driver can crash during capturing.</source>
        <translation>分辨率设置过高，捕获期间驱动程序可能会崩溃。</translation>
    </message>
    <message>
        <source>Proceed anyway?</source>
        <translation>仍要继续吗？</translation>
    </message>
    <message>
        <source>Sequence saved</source>
        <translation>序列已保存</translation>
    </message>
    <message>
        <source>File saved: %1</source>
        <translation>文件已保存：%1</translation>
    </message>
    <message>
        <source>Save path</source>
        <translation>保存路径</translation>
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
        <translation>帧</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Grabbing...</source>
        <translation>正在抓取...</translation>
    </message>
    <message>
        <source>%1 / %2 frames</source>
        <translation>%1 / %2 帧</translation>
    </message>
</context>
<context>
    <name>VideoGrabberState</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can&apos;t find &quot;%1&quot; player</source>
        <translation>找不到相机“%1”</translation>
    </message>
</context>
<context>
    <name>ViewportManager</name>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>调试视图</translation>
    </message>
    <message>
        <source>Shaded</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>照度计</translation>
    </message>
    <message>
        <source>Texture Density</source>
        <translation>纹理密度</translation>
    </message>
    <message>
        <source>Texture Density, Close Up</source>
        <translation>纹理密度（近景）</translation>
    </message>
    <message>
        <source>Scene Viewport</source>
        <translation>场景视口</translation>
    </message>
    <message>
        <source>Scene Viewport %1</source>
        <translation>场景视口 %1</translation>
    </message>
</context>
<context>
    <name>ViewportWindowScene</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>WindowsDefenderDisabler</name>
    <message>
        <source>Editor startup takes too much time.</source>
        <translation>编辑器启动耗时过长。</translation>
    </message>
    <message>
        <source>This may be caused by Windows Defender (Microsoft Defender), do you want to disable Defender checks for the following paths?</source>
        <translation>这可能是由 Windows Defender (Microsoft Defender) 引起的，是否对以下路径禁用 Defender 检查？</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>WorldControls</name>
    <message>
        <source>Save World</source>
        <translation>保存世界</translation>
    </message>
    <message>
        <source>The world &quot;%1&quot; contains unsaved changes.
Do you want to save them?</source>
        <translation>世界“%1”包含未保存的更改。
是否保存？</translation>
    </message>
    <message>
        <source>Cannot open a world: the assets are not loaded.</source>
        <translation>无法打开世界：资源尚未加载。</translation>
    </message>
    <message>
        <source>Cannot open world %1: no world asset has this GUID.</source>
        <translation>无法打开世界 %1：没有具有此 GUID 的世界资源。</translation>
    </message>
    <message>
        <source>Cannot save the world: no world is open.</source>
        <translation>无法保存世界：当前没有打开的世界。</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write file %1. Disk full?</source>
        <translation>无法写入文件 %1。磁盘已满？</translation>
    </message>
</context>
<context>
    <name>as::AssetFileActions</name>
    <message>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Delete Assets</source>
        <translation>删除资源</translation>
    </message>
    <message>
        <source>These files cannot be deleted: the editor cannot write them.
%1</source>
        <translation>无法删除这些文件：编辑器无法写入它们。
%1</translation>
    </message>
    <message>
        <source>Delete these files?
%1

%2</source>
        <translation>删除这些文件吗？
%1

%2</translation>
    </message>
    <message>
        <source>These files could not be deleted (the log says why):
%1</source>
        <translation>无法删除这些文件（原因见日志）：
%1</translation>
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
    <name>as::AssetManager</name>
    <message>
        <source>The last import of this file failed; import it again to see why.</source>
        <translation>此文件上次导入失败；请重新导入以查看原因。</translation>
    </message>
</context>
<context>
    <name>as::AssetOperationChecker</name>
    <message>
        <source>The selected assets will be deleted permanently, with their runtime files. You cannot undo this action.</source>
        <translation>所选资源及其运行时文件将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>The landscape layer map %1 holds terrain data: worlds that use it lose that terrain.</source>
        <translation>地形图层贴图 %1 包含地形数据：使用它的世界将丢失该地形。</translation>
    </message>
    <message>
        <source>%1 keeps the parameters of the project&apos;s C# components: it cannot be removed or moved.</source>
        <translation>%1 保存着项目 C# 组件的参数：不能删除或移动它。</translation>
    </message>
</context>
<context>
    <name>as::AssetWriteAccess</name>
    <message>
        <source>%1 cannot be renamed: the editor cannot write it.</source>
        <translation>无法重命名 %1：编辑器无法写入它。</translation>
    </message>
</context>
<context>
    <name>as::Browser</name>
    <message>
        <source>Asset Browser</source>
        <translation>资源浏览器</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>导入失败：%1</translation>
    </message>
    <message>
        <source>%1: a plain file, copied into builds as it is.</source>
        <translation>%1：普通文件，按原样复制到构建中。</translation>
    </message>
    <message>
        <source>The asset is no longer in the project.</source>
        <translation>该资源已不在项目中。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a name cannot hold a folder separator.</source>
        <translation>“%1”：名称不能包含文件夹分隔符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.</source>
        <translation>“%1”不是有效的文件名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already in this folder.</source>
        <translation>此文件夹中已存在“%1”。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was refused.</source>
        <translation>名称“%1”被拒绝。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>无法将“%1”重命名为“%2”。</translation>
    </message>
</context>
<context>
    <name>as::Presenter</name>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>替换资源链接</translation>
    </message>
    <message>
        <source>%1 lies outside the project&apos;s data folder %2.
Choose a place inside it.</source>
        <translation>%1 位于项目的数据文件夹 %2 之外。
请在该文件夹内选择位置。</translation>
    </message>
    <message>
        <source>%1 is a folder.
Choose a file name.</source>
        <translation>%1 是文件夹。
请选择文件名。</translation>
    </message>
    <message>
        <source>%1 does not exist.
Choose an existing file.</source>
        <translation>%1 不存在。
请选择已有的文件。</translation>
    </message>
    <message>
        <source>%1 cannot be chosen here.</source>
        <translation>不能在此处选择 %1。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>as::ProgressFormatter</name>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Reimporting</source>
        <translation>正在重新导入</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>正在移除</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>正在移动</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>正在复制</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
</context>
<context>
    <name>as_deps</name>
    <message>
        <source>Assets Using This One</source>
        <translation>使用此资源的资源</translation>
    </message>
    <message>
        <source>World Nodes Using This One</source>
        <translation>使用此资源的世界节点</translation>
    </message>
    <message>
        <source>Assets Used</source>
        <translation>此资源使用的资源</translation>
    </message>
</context>
<context>
    <name>as_deps::AssetReplaceWorker</name>
    <message>
        <source>Replacing asset links.</source>
        <translation>正在替换资源链接。</translation>
    </message>
</context>
<context>
    <name>as_deps::DependencyTreeModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Path / Number</source>
        <translation>路径 / 数量</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1（已删除）</translation>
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
        <translation>%1 - %2 个资源</translation>
    </message>
</context>
<context>
    <name>as_deps::NodesUsingThisOneWindow</name>
    <message>
        <source>World Nodes Using This One</source>
        <translation>使用此资源的世界节点</translation>
    </message>
</context>
<context>
    <name>as_deps::UsedWindow</name>
    <message>
        <source>Assets Used</source>
        <translation>此资源使用的资源</translation>
    </message>
</context>
<context>
    <name>as_deps::UsingThisOneWindow</name>
    <message>
        <source>Assets Using This One</source>
        <translation>使用此资源的资源</translation>
    </message>
</context>
<context>
    <name>build::AssetListWindow</name>
    <message>
        <source>Check List</source>
        <translation>检查列表</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsModel</name>
    <message>
        <source>Force-Include List</source>
        <translation>强制包含列表</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>运行时文件</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源文件</translation>
    </message>
</context>
<context>
    <name>build::AssetWildcardsWidget</name>
    <message>
        <source>Add Line</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add a new line to the table below.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在下表中添加新行。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reset the list back to its initial state&lt;/p&gt;</source>
        <translation>&lt;p&gt;将列表重置为初始状态&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the list for possible mistakes and inconsistencies (the results are displayed in the &lt;b&gt;Check List&lt;/b&gt; window).&lt;/p&gt;&lt;p&gt;For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. But be careful, as checking only Runtime for &lt;b&gt;.png&lt;/b&gt; textures will result in ignoring the ones with the &lt;b&gt;Unchanged&lt;/b&gt; option enabled (i.e. having no runtime), they simply won&apos;t be included.&lt;/p&gt;</source>
        <translation>&lt;p&gt;检查列表中可能存在的错误和不一致之处（结果显示在&lt;b&gt;检查列表&lt;/b&gt;窗口中）。&lt;/p&gt;&lt;p&gt;对于列表中的每种资源类型，您可以指定包含&lt;em&gt;运行时&lt;/em&gt;文件还是&lt;em&gt;源&lt;/em&gt;文件。但请注意，如果对 &lt;b&gt;.png&lt;/b&gt; 纹理仅勾选运行时文件，则启用了&lt;b&gt;不变&lt;/b&gt;选项（即没有运行时文件）的纹理将被忽略，不会被包含。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>移除行</translation>
    </message>
    <message>
        <source>Remove Lines</source>
        <translation>移除多行</translation>
    </message>
</context>
<context>
    <name>build::AssetsListModel</name>
    <message>
        <source>[Source and Runtime]</source>
        <translation>[源文件和运行时文件]</translation>
    </message>
    <message>
        <source>[Source]</source>
        <translation>[源文件]</translation>
    </message>
    <message>
        <source>[Source and it has a Runtime]</source>
        <translation>[源文件，且有运行时文件]</translation>
    </message>
    <message>
        <source>[Runtime]</source>
        <translation>[运行时文件]</translation>
    </message>
    <message>
        <source>[No Runtime]</source>
        <translation>[无运行时文件]</translation>
    </message>
</context>
<context>
    <name>build::CopyRulesModel</name>
    <message>
        <source>The build skips this rule: its target leaves the build folder.</source>
        <translation>构建会跳过此规则：其目标位于构建文件夹之外。</translation>
    </message>
    <message>
        <source>From (Absolute Path)</source>
        <translation>从（绝对路径）</translation>
    </message>
    <message>
        <source>To (Relative Path)</source>
        <translation>到（相对路径）</translation>
    </message>
</context>
<context>
    <name>build::DiffFilesWidget</name>
    <message>
        <source>Output File Collision</source>
        <translation>输出文件冲突</translation>
    </message>
    <message>
        <source>You&apos;re trying to put two different source files to the same output file. </source>
        <translation>您正试图将两个不同的源文件放到同一个输出文件中。 </translation>
    </message>
    <message>
        <source>Please select the one you want to use.</source>
        <translation>请选择要使用的文件。</translation>
    </message>
    <message>
        <source>First File</source>
        <translation>第一个文件</translation>
    </message>
    <message>
        <source>Second File</source>
        <translation>第二个文件</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>输出文件</translation>
    </message>
    <message>
        <source>Use First</source>
        <translation>使用第一个</translation>
    </message>
    <message>
        <source>Use Second</source>
        <translation>使用第二个</translation>
    </message>
</context>
<context>
    <name>build::ListTable</name>
    <message>
        <source>Add Line</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>build::PackExcludesWidget</name>
    <message>
        <source>Exclude Extensions</source>
        <translation>排除的扩展名</translation>
    </message>
    <message>
        <source>Exclude Dirs</source>
        <translation>排除的目录</translation>
    </message>
    <message>
        <source>Exclude Files</source>
        <translation>排除的文件</translation>
    </message>
    <message>
        <source>The data folder itself cannot be left out.
Choose a folder or file inside it.</source>
        <translation>不能排除数据文件夹本身。
请选择其中的文件夹或文件。</translation>
    </message>
    <message>
        <source>%1 is not inside the data folder %2.
Only folders and files of the data folder can be left out.</source>
        <translation>%1 不在数据文件夹 %2 内。
只能排除数据文件夹中的文件夹和文件。</translation>
    </message>
</context>
<context>
    <name>build::PathDelegate</name>
    <message>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>build::Presenter</name>
    <message>
        <source>Please set a valid Project Name.</source>
        <translation>请设置有效的项目名称。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Build Error</source>
        <translation>构建错误</translation>
    </message>
    <message>
        <source>Some error has happened during project assembling.
Please look at the Console window for more information.</source>
        <translation>生成项目时发生错误。
请查看控制台窗口了解详细信息。</translation>
    </message>
    <message>
        <source>Assembling files of your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在生成项目文件，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>创建构建</translation>
    </message>
</context>
<context>
    <name>build::Window</name>
    <message>
        <source>Build Folder cannot be set to the current data directory, or any of its subdirectories.
Please choose another location.</source>
        <translation>构建文件夹不能设置为当前数据目录或其任何子目录。
请选择其他位置。</translation>
    </message>
    <message>
        <source>Create Build</source>
        <translation>创建构建</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Launcher Default Settings</source>
        <translation>启动器默认设置</translation>
    </message>
    <message>
        <source>Delete Unused Assets</source>
        <translation>删除未使用的资源</translation>
    </message>
    <message>
        <source>Copy User Files</source>
        <translation>复制用户文件</translation>
    </message>
    <message>
        <source>Pack data files</source>
        <translation>打包数据文件</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>发布版</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>开发版</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation>构建类型</translation>
    </message>
    <message>
        <source>Name of the output executable (or .bat/.sh file)</source>
        <translation>输出可执行文件（或 .bat/.sh 文件）的名称</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Build Folder</source>
        <translation>构建文件夹</translation>
    </message>
    <message>
        <source>Default World</source>
        <translation>默认世界</translation>
    </message>
    <message>
        <source>Precision to be used</source>
        <translation>要使用的精度</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>单精度 (Float)</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双精度 (Double)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Application Icon</source>
        <translation>应用程序图标</translation>
    </message>
    <message>
        <source>Precompile Shaders</source>
        <translation>预编译着色器</translation>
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
        <translation>基于 GUI</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Banner Image</source>
        <translation>横幅图像</translation>
    </message>
    <message>
        <source>Use OpenVR</source>
        <translation>使用 OpenVR</translation>
    </message>
    <message>
        <source>Use Varjo</source>
        <translation>使用 Varjo</translation>
    </message>
    <message>
        <source>Use OpenXR</source>
        <translation>使用 OpenXR</translation>
    </message>
    <message>
        <source>&lt;p&gt;Application screen resolution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;应用程序的屏幕分辨率。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Borderless Window</source>
        <translation>无边框窗口</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制文件</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Asserts</source>
        <translation>断言</translation>
    </message>
    <message>
        <source>Video Debug</source>
        <translation>视频调试</translation>
    </message>
    <message>
        <source>Release App</source>
        <translation>发布版应用</translation>
    </message>
    <message>
        <source>Development App</source>
        <translation>开发版应用</translation>
    </message>
    <message>
        <source>Debug App</source>
        <translation>调试版应用</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>&lt;p&gt;Create the final build for your project.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为项目创建最终构建。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(.png only)</source>
        <translation>（仅限 .png）</translation>
    </message>
    <message>
        <source>Select an executable file</source>
        <translation>选择可执行文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Select destination path</source>
        <translation>选择目标路径</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the build that defines which binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;b&gt;Release&lt;/b&gt; — optimized binaries without any additional debug info.&lt;/li&gt;&lt;li&gt;For the &lt;b&gt;Development&lt;/b&gt; build, two types of binaries are copied:&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — optimized,  with Microprofile enabled&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — unoptimized, with debug information available&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;构建类型，决定复制哪些二进制文件：&lt;ul&gt;&lt;li&gt;&lt;b&gt;发布版&lt;/b&gt; — 经过优化、不含任何额外调试信息的二进制文件。&lt;/li&gt;&lt;li&gt;对于&lt;b&gt;开发版&lt;/b&gt;构建，会复制两种二进制文件：&lt;ul&gt;&lt;li&gt;&lt;em&gt;development&lt;/em&gt; — 经过优化，启用 Microprofile&lt;/li&gt;&lt;li&gt;&lt;em&gt;debug&lt;/em&gt; — 未优化，包含调试信息&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the output folder where the build is going to be stored.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;ul&gt;&lt;li&gt;&lt;em&gt;Build folder shouldn&apos;t be inside your project&apos;s folder, as it may significantly increase its size.&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;Build folder should be empty; otherwise, its contents will be deleted.&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;存放构建的输出文件夹路径。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意&lt;/b&gt;：&lt;ul&gt;&lt;li&gt;&lt;em&gt;构建文件夹不应位于项目文件夹内，否则可能会显著增大项目体积。&lt;/em&gt;&lt;/li&gt;&lt;li&gt;&lt;em&gt;构建文件夹应为空；否则其中的内容将被删除。&lt;/em&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;World to be loaded when the application is started.&lt;/p&gt;&lt;p&gt;If no world is selected, a black screen would be displayed when running the application.&lt;/p&gt;</source>
        <translation>&lt;p&gt;应用程序启动时加载的世界。&lt;/p&gt;&lt;p&gt;如果未选择世界，运行应用程序时将显示黑屏。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Set a custom icon for the application.&lt;/p&gt;&lt;p&gt;A square &lt;b&gt;.png&lt;/b&gt; image is expected.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为应用程序设置自定义图标。&lt;/p&gt;&lt;p&gt;需要正方形的 &lt;b&gt;.png&lt;/b&gt; 图像。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Generate shaders for the current Video API.&lt;/p&gt;&lt;p&gt;Shader cache increases performance and reduces spikes and freezes in the application, which makes it very important for the release build.&lt;/p&gt;&lt;p&gt;If shaders have already been precompiled, enabling this option won&apos;t affect the build time.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为当前视频 API 生成着色器。&lt;/p&gt;&lt;p&gt;着色器缓存可提高性能，减少应用程序中的卡顿和冻结，因此对发布版构建非常重要。&lt;/p&gt;&lt;p&gt;如果着色器已经预编译，启用此选项不会影响构建时间。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Launcher type:&lt;ul&gt;&lt;li&gt;&lt;b&gt;GUI-based&lt;/b&gt; — executable file with the &amp;lt;project_name&amp;gt; is created. Running this file opens the GUI with the default launcher settings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Script&lt;/b&gt; — &amp;lt;project_name&amp;gt;.bat file (or .sh for Linux) containing the default launcher settings is created.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;启动器类型：&lt;ul&gt;&lt;li&gt;&lt;b&gt;基于 GUI&lt;/b&gt; — 创建名为 &amp;lt;project_name&amp;gt; 的可执行文件。运行此文件会打开带有默认启动器设置的 GUI。&lt;/li&gt;&lt;li&gt;&lt;b&gt;脚本&lt;/b&gt; — 创建包含默认启动器设置的 &amp;lt;project_name&amp;gt;.bat 文件（Linux 上为 .sh）。&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The image to be displayed in the launcher.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for GUI-based launcher only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在启动器中显示的图像。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意&lt;/b&gt;：&lt;em&gt;仅适用于基于 GUI 的启动器&lt;/em&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenVR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;如果项目面向 VR 并需要 OpenVR 支持，请勾选此框。&lt;/p&gt;&lt;p&gt;此选项会在应用程序启动器中启用 VR 模式选择。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires Varjo HMD support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;如果项目面向 VR 并需要 Varjo 头显支持，请勾选此框。&lt;/p&gt;&lt;p&gt;此选项会在应用程序启动器中启用 VR 模式选择。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check this box if your project is intended for VR and requires OpenXR support.&lt;/p&gt;&lt;p&gt;This option enables VR-mode selection in the application launcher.&lt;/p&gt;</source>
        <translation>&lt;p&gt;如果项目面向 VR 并需要 OpenXR 支持，请勾选此框。&lt;/p&gt;&lt;p&gt;此选项会在应用程序启动器中启用 VR 模式选择。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Fullscreen mode selector for the application:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Disabled&lt;/b&gt; - application shall run in windowed mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Enabled&lt;/b&gt; - application shall run in fullscreen mode&lt;/li&gt;&lt;li&gt;&lt;b&gt;Borderless Window&lt;/b&gt; - application shall run in fullwindow mode, when an application window is rendered without decorations&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;应用程序的全屏模式选择：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;禁用&lt;/b&gt; - 应用程序以窗口模式运行&lt;/li&gt;&lt;li&gt;&lt;b&gt;启用&lt;/b&gt; - 应用程序以全屏模式运行&lt;/li&gt;&lt;li&gt;&lt;b&gt;无边框窗口&lt;/b&gt; - 应用程序以全窗口模式运行，窗口不带边框装饰&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables to specify assets to be included in your final build. For each type of assets in the list you can specify whether to include a &lt;em&gt;runtime&lt;/em&gt; or a &lt;em&gt;source&lt;/em&gt; file. &lt;/p&gt;&lt;p&gt;The Build tool scans all assets of the types specified as wildcards (including location) in the &lt;b&gt;Force-Include&lt;/b&gt; list (&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt;, etc.), automatically resolving all dependencies.&lt;/p&gt;&lt;p&gt;Thus, all assets in your project that are used by the assets of the specified types are collected and included in the final build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;用于指定要包含在最终构建中的资源。对于列表中的每种资源类型，您可以指定包含&lt;em&gt;运行时&lt;/em&gt;文件还是&lt;em&gt;源&lt;/em&gt;文件。 &lt;/p&gt;&lt;p&gt;构建工具会扫描&lt;b&gt;强制包含&lt;/b&gt;列表中以通配符（包括位置）指定类型的所有资源（&lt;em&gt;*.world, *.cs, *.fbx, *.prop&lt;/em&gt; 等），并自动解析所有依赖项。&lt;/p&gt;&lt;p&gt;这样，项目中被指定类型的资源所使用的所有资源都会被收集并包含在最终构建中。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables adding user files to the build folder by filling in the table with two columns:&lt;ul&gt;&lt;li&gt;&lt;b&gt;From (Absolute Path)&lt;/b&gt; — an absolute path to a source file or folder. Folders can be specified using wildcards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;To (Relative Path)&lt;/b&gt; — path to the destination folder relative to the &lt;b&gt;Build Folder&lt;/b&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;通过填写包含两列的表格，将用户文件添加到构建文件夹：&lt;ul&gt;&lt;li&gt;&lt;b&gt;从（绝对路径）&lt;/b&gt; — 源文件或文件夹的绝对路径。文件夹可使用通配符指定。&lt;/li&gt;&lt;li&gt;&lt;b&gt;到（相对路径）&lt;/b&gt; — 相对于&lt;b&gt;构建文件夹&lt;/b&gt;的目标文件夹路径。&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type of the binary to be selected by default in the launcher, if the selected build type is &lt;b&gt;Development&lt;/b&gt; build:&lt;li&gt;&lt;b&gt;Development&lt;/b&gt; — optimized binary with Microprofile enabled for performance check&lt;/li&gt;&lt;li&gt;&lt;b&gt;Debug&lt;/b&gt; — unoptimized binary with debug information&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;所选构建类型为&lt;b&gt;开发版&lt;/b&gt;构建时，启动器中默认选择的二进制文件类型：&lt;li&gt;&lt;b&gt;开发版&lt;/b&gt; — 经过优化、启用 Microprofile 以进行性能检查的二进制文件&lt;/li&gt;&lt;li&gt;&lt;b&gt;调试版&lt;/b&gt; — 未优化、包含调试信息的二进制文件&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Toggling the debug context of the Graphics API.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice&lt;/b&gt;: &lt;em&gt;available for the Development build type only&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;开关图形 API 的调试上下文。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意&lt;/b&gt;：&lt;em&gt;仅适用于开发版构建类型&lt;/em&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Path to the binary to be run.&lt;/p&gt;&lt;p&gt;Defined automatically if the binary is in the &lt;b&gt;bin/&lt;/b&gt; folder. If it was moved elsewhere, the path to the file must be set manually.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要运行的二进制文件的路径。&lt;/p&gt;&lt;p&gt;如果二进制文件位于 &lt;b&gt;bin/&lt;/b&gt; 文件夹中，则自动确定。如果已移至别处，则必须手动设置文件路径。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Additional start-up command-line options.&lt;/p&gt;</source>
        <translation>&lt;p&gt;附加的启动命令行选项。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerIgnoreListDialog</name>
    <message>
        <source>Ignore List</source>
        <translation>忽略列表</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so the default list is shown and the file is left as it is.
%1</source>
        <translation>无法读取忽略列表，因此显示默认列表，文件保持不变。
%1</translation>
    </message>
    <message>
        <source>The ignore list could not be read, so it is not replaced. Shorten or remove the file first.
%1</source>
        <translation>无法读取忽略列表，因此不会替换它。请先缩短或删除该文件。
%1</translation>
    </message>
</context>
<context>
    <name>cleaner::CleanerWindow</name>
    <message>
        <source>Runtime files nothing refers to: %1 removed. Sidecars without their runtime: %2 removed.</source>
        <translation>无任何引用的运行时文件：已删除 %1 个。缺少运行时文件的附属文件：已删除 %2 个。</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>清理器</translation>
    </message>
    <message>
        <source>Unused Assets</source>
        <translation>未使用的资源</translation>
    </message>
    <message>
        <source>Lost Assets</source>
        <translation>丢失的资源</translation>
    </message>
    <message>
        <source>Lost Runtimes</source>
        <translation>丢失的运行时文件</translation>
    </message>
    <message>
        <source>Similar Assets</source>
        <translation>相似资源</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Check the project for lost and unused assets</source>
        <translation>检查项目中丢失和未使用的资源</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&lt;p&gt;Directory to be set as working scope for Cleaner. Cleaner will display and manage lost and unused assets from the specified directory only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;设为清理器工作范围的目录。清理器仅显示和管理指定目录中丢失和未使用的资源。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>选择要检查的目标目录</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>重置目标目录选择</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Delete only those unused assets that are currently selected in the list below</source>
        <translation>仅删除下方列表中当前选中的未使用资源</translation>
    </message>
    <message>
        <source>Delete Listed</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete all unused assets contained in the list below</source>
        <translation>删除下方列表中的所有未使用资源</translation>
    </message>
    <message>
        <source>Show Ignore List...</source>
        <translation>显示忽略列表...</translation>
    </message>
    <message>
        <source>&lt;p&gt;List of wildcards defining assets to be ignored by Cleaner.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice:&lt;/b&gt; &lt;em&gt;if names of certain assets to be used are generated in your code (e.g. string concatenation or otherwise), it is recommended to put such assets to a separate folder and add to ignore list. Otherwise they can be removed by Cleaner as unused ones since their names are not explicitly referred to.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;定义清理器要忽略的资源的通配符列表。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt; &lt;em&gt;如果某些要使用的资源的名称是在代码中生成的（例如通过字符串拼接或其他方式），建议将这些资源放入单独的文件夹并添加到忽略列表中。否则，由于没有显式引用它们的名称，清理器可能会将其作为未使用的资源删除。&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete only those lost runtimes that are currently selected in the list below</source>
        <translation>仅删除下方列表中当前选中的丢失运行时文件</translation>
    </message>
    <message>
        <source>Delete all lost runtimes contained in the list below</source>
        <translation>删除下方列表中的所有丢失运行时文件</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在分析项目中的资源，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
</context>
<context>
    <name>cleaner::LostAssetsTableModel</name>
    <message>
        <source>Lost Asset</source>
        <translation>丢失的资源</translation>
    </message>
    <message>
        <source>Asset File</source>
        <translation>资源文件</translation>
    </message>
    <message>
        <source>Node Name</source>
        <translation>节点名称</translation>
    </message>
</context>
<context>
    <name>cleaner::LostRuntimesTableModel</name>
    <message>
        <source>Runtime Path</source>
        <translation>运行时文件路径</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>节点名称</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarFilter</name>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
</context>
<context>
    <name>cleaner::SimilarTab</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a target directory to be checked</source>
        <translation>选择要检查的目标目录</translation>
    </message>
    <message>
        <source>Reset target directory selection</source>
        <translation>重置目标目录选择</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Kinds of assets to search; none checked searches every kind</source>
        <translation>要搜索的资源种类；不勾选任何项则搜索所有种类</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Similarity Threshold(%)</source>
        <translation>相似度阈值(%)</translation>
    </message>
    <message>
        <source>Preview Resolution</source>
        <translation>预览分辨率</translation>
    </message>
    <message>
        <source>Resolution Of Compared Images</source>
        <translation>比较图像的分辨率</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>显示使用此资源的资源</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>显示使用此资源的世界节点</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>显示此资源使用的资源</translation>
    </message>
    <message>
        <source>Replace Asset Links</source>
        <translation>替换资源链接</translation>
    </message>
</context>
<context>
    <name>cleaner::UnusedAssetsTableModel</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Asset Type</source>
        <translation>资源类型</translation>
    </message>
</context>
<context>
    <name>core::PathDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
</context>
<context>
    <name>cs::Manager</name>
    <message>
        <source>C# components cannot be built or played: no .NET SDK was found.</source>
        <translation>无法构建或运行 C# 组件：未找到 .NET SDK。</translation>
    </message>
    <message>
        <source>C# components cannot be built or played: the .NET tool (%1) is no longer there.</source>
        <translation>无法构建或运行 C# 组件：.NET 工具 (%1) 已不存在。</translation>
    </message>
    <message>
        <source>C# Components Not Available</source>
        <translation>C# 组件不可用</translation>
    </message>
    <message>
        <source>Install a .NET SDK and restart the editor.</source>
        <translation>请安装 .NET SDK 并重新启动编辑器。</translation>
    </message>
</context>
<context>
    <name>depr::ParametersWindow</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes selected</source>
        <translation>
            <numerusform>已选择 %n 个节点</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>(differ)</source>
        <translation>（不同）</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Material %1</source>
        <translation>材质 %1</translation>
    </message>
    <message>
        <source>Runtime %1</source>
        <translation>运行时 %1</translation>
    </message>
</context>
<context>
    <name>deps::DependenciesWalkerWorker</name>
    <message>
        <source>Looking for asset dependencies.</source>
        <translation>正在查找资源依赖项。</translation>
    </message>
</context>
<context>
    <name>launcher::LauncherWindow</name>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>mat::Presenter</name>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
</context>
<context>
    <name>nodes::AssetChooser</name>
    <message>
        <source>Choose %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Choose Asset</source>
        <translation>选择资源</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>nodes::NodeCreator</name>
    <message>
        <source>Create Node</source>
        <translation>创建节点</translation>
    </message>
    <message>
        <source>Cannot create the static mesh: the mesh asset %1 no longer exists.</source>
        <translation>无法创建静态网格：网格资源 %1 已不存在。</translation>
    </message>
</context>
<context>
    <name>nodes::NodeIconStorage</name>
    <message>
        <source>Dummy</source>
        <translation>空节点</translation>
    </message>
    <message>
        <source>Node Reference</source>
        <translation>节点引用</translation>
    </message>
    <message>
        <source>Mesh Decal</source>
        <translation>网格贴花</translation>
    </message>
    <message>
        <source>Static Mesh</source>
        <translation>静态网格</translation>
    </message>
    <message>
        <source>Mesh Cluster</source>
        <translation>网格簇</translation>
    </message>
    <message>
        <source>Mesh Clutter</source>
        <translation>网格散布</translation>
    </message>
    <message>
        <source>Skinned Mesh</source>
        <translation>蒙皮网格</translation>
    </message>
    <message>
        <source>Dynamic Mesh</source>
        <translation>动态网格</translation>
    </message>
    <message>
        <source>Spline Mesh Cluster</source>
        <translation>样条网格簇</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>草地</translation>
    </message>
    <message>
        <source>Billboards</source>
        <translation>公告板</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
</context>
<context>
    <name>pkg::ExportPackageWindow</name>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
    <message>
        <source>Add Files From Asset Browser</source>
        <translation>从资源浏览器添加文件</translation>
    </message>
    <message>
        <source>Add External Files</source>
        <translation>添加外部文件</translation>
    </message>
    <message>
        <source>&lt;p&gt;Include all dependent assets to the package (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;将所有依赖的资源（材质使用的纹理、分配给物体的材质等）包含到包中。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt; &lt;em&gt;这些资源在列表中以绿色标记&lt;/em&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Include &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>包含&lt;span style=&quot;color: %1;&quot;&gt;依赖项&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Collapse folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;折叠文件夹。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expand folders.&lt;/p&gt;</source>
        <translation>&lt;p&gt;展开文件夹。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>加载预设</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Total size of all assets to be exported to the package.</source>
        <translation>要导出到包中的所有资源的总大小。</translation>
    </message>
    <message>
        <source>Export selected assets to the package.</source>
        <translation>将所选资源导出到包中。</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>所选资源大小：%1</translation>
    </message>
    <message>
        <source>Save Package as</source>
        <translation>将包另存为</translation>
    </message>
    <message>
        <source>Package files (%1)</source>
        <translation>包文件 (%1)</translation>
    </message>
    <message>
        <source>Load Package Preset</source>
        <translation>加载包预设</translation>
    </message>
    <message>
        <source>Save Package Preset as</source>
        <translation>将包预设另存为</translation>
    </message>
    <message>
        <source>Package Preset files (*.%1)</source>
        <translation>包预设文件 (*.%1)</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
</context>
<context>
    <name>pkg::ImportPackageWindow</name>
    <message>
        <source>Import Package (%1)</source>
        <translation>导入包 (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Import all dependent assets for the ones that are selected (a texture used by a material, materials assigned to an object, etc.).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Notice: &lt;/b&gt; &lt;em&gt;such assets are marked green in the list&lt;/em&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;为所选资源导入所有依赖的资源（材质使用的纹理、分配给物体的材质等）。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt; &lt;em&gt;这些资源在列表中以绿色标记&lt;/em&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Force Import &lt;span style=&quot;color: %1;&quot;&gt;Dependencies&lt;/span&gt;</source>
        <translation>强制导入&lt;span style=&quot;color: %1;&quot;&gt;依赖项&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Total size of all assets to be imported from the package.</source>
        <translation>要从包中导入的所有资源的总大小。</translation>
    </message>
    <message>
        <source>Import Package</source>
        <translation>导入包</translation>
    </message>
    <message>
        <source>Import selected assets from the package.</source>
        <translation>从包中导入所选资源。</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>磁盘空间不足。可用空间：%1。</translation>
    </message>
    <message>
        <source>Selected assets size: %1</source>
        <translation>所选资源大小：%1</translation>
    </message>
    <message>
        <source>The same asset is found in the project.</source>
        <translation>项目中存在相同的资源。</translation>
    </message>
    <message>
        <source>Asset with the same Source Runtime GUID is found in the project.</source>
        <translation>项目中存在源运行时 GUID 相同的资源。</translation>
    </message>
    <message>
        <source>Asset with the same Runtime GUID is found in the project.</source>
        <translation>项目中存在运行时 GUID 相同的资源。</translation>
    </message>
    <message>
        <source>The specified target mount point is read-only.</source>
        <translation>指定的目标挂载点为只读。</translation>
    </message>
    <message>
        <source>will be renamed as &apos;%1&apos; to resolve name collision.</source>
        <translation>将重命名为“%1”以解决名称冲突。</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
</context>
<context>
    <name>pkg::PackageImporter</name>
    <message>
        <source>Importing files</source>
        <translation>正在导入文件</translation>
    </message>
</context>
<context>
    <name>pkg::PackagePresenter</name>
    <message>
        <source>Export As Package</source>
        <translation>导出为包</translation>
    </message>
    <message>
        <source>Analyzing assets in your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在分析项目中的资源，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
    <message>
        <source>Export Package</source>
        <translation>导出包</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; cannot be exported because the disk &quot;%2&quot; is not ready for operation.</source>
        <translation>无法导出包“%1”，因为磁盘“%2”未就绪。</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported, there is not enough disk space.</source>
        <translation>无法导出包“%1”：磁盘空间不足。</translation>
    </message>
    <message>
        <source>Exporting assets from your project. Please wait.
This process may take some time depending on the project&apos;s size.</source>
        <translation>正在从项目中导出资源，请稍候。
此过程可能需要一些时间，具体取决于项目的大小。</translation>
    </message>
    <message>
        <source>The package &quot;%1&quot; could not be exported. See the Console for details.</source>
        <translation>无法导出包“%1”。详细信息请查看控制台。</translation>
    </message>
    <message>
        <source>Select Assets</source>
        <translation>选择资源</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Import Package (%1)</source>
        <translation>导入包 (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cannot open %1 file as package.&lt;/p&gt;&lt;p&gt;Possible causes:&lt;br&gt;-The package version is not supported by the current SDK version.&lt;br&gt;-The package is corrupted.&lt;br&gt;-The file is not a package.&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法将文件 %1 作为包打开。&lt;/p&gt;&lt;p&gt;可能的原因：&lt;br&gt;-当前 SDK 版本不支持该包的版本。&lt;br&gt;-包已损坏。&lt;br&gt;-该文件不是包。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[Package Import] Cannot open %1 file as a package.</source>
        <translation>[Package Import] 无法将文件 %1 作为包打开。</translation>
    </message>
    <message>
        <source>[Package Import] There are no assets and files in the %1 package.</source>
        <translation>[Package Import] 包 %1 中没有任何资源和文件。</translation>
    </message>
    <message>
        <source>&lt;p&gt;No assets were imported from the package due to errors (see the Console for details).&lt;/p&gt;</source>
        <translation>&lt;p&gt;由于出现错误，未从包中导入任何资源（详细信息请查看控制台）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All the selected assets from the package were successfully imported.&lt;/p&gt;</source>
        <translation>&lt;p&gt;已成功从包中导入所有选定的资源。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Assets from the package were imported. Some of the assets were skipped due to errors (see the Console for details).</source>
        <translation>已从包中导入资源。部分资源因出现错误而被跳过（详细信息请查看控制台）。</translation>
    </message>
    <message>
        <source>Importing Package</source>
        <translation>正在导入包</translation>
    </message>
    <message>
        <source>Copying assets to your project. Please wait.
This process may take some time depending on the package size.</source>
        <translation>正在将资源复制到项目中，请稍候。
此过程可能需要一些时间，具体取决于包的大小。</translation>
    </message>
    <message>
        <source>Package Import</source>
        <translation>包导入</translation>
    </message>
    <message>
        <source>The package was not imported because another long operation is running. Open the package again when it has finished.</source>
        <translation>由于另一个耗时操作正在运行，未导入该包。请在该操作完成后重新打开该包。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your package seems to contain a plugin for OrvantaEditor, to ensure its proper operation the Editor should be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;您的包似乎包含 OrvantaEditor 的插件，为确保其正常运行，应重新启动编辑器。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Will Close Editor Later</source>
        <translation>稍后关闭编辑器</translation>
    </message>
    <message>
        <source>Close Editor Now</source>
        <translation>立即关闭编辑器</translation>
    </message>
    <message>
        <source>Select Packages To Import</source>
        <translation>选择要导入的包</translation>
    </message>
    <message>
        <source>Not enough disk space. Available space: %1.</source>
        <translation>磁盘空间不足。可用空间：%1。</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Presenter</name>
    <message>
        <source>Click this message for details.</source>
        <translation>单击此消息查看详细信息。</translation>
    </message>
    <message>
        <source>Add-on deleted successfully</source>
        <translation>附加组件已成功删除</translation>
    </message>
    <message>
        <source>All add-on files were deleted successfully.</source>
        <translation>所有附加组件文件均已成功删除。</translation>
    </message>
    <message>
        <source>Not all files have been deleted</source>
        <translation>并非所有文件都已删除</translation>
    </message>
    <message>
        <source>Failed to delete add-on</source>
        <translation>删除附加组件失败</translation>
    </message>
    <message>
        <source>Add-on unlinked successfully</source>
        <translation>已成功取消附加组件的关联</translation>
    </message>
    <message>
        <source>All add-on files were unlinked successfully.</source>
        <translation>所有附加组件文件均已成功取消关联。</translation>
    </message>
    <message>
        <source>Failed to unlink add-on</source>
        <translation>取消附加组件关联失败</translation>
    </message>
</context>
<context>
    <name>pkg::addon::TreeDelegate</name>
    <message>
        <source>Show In Editor Plugin Manager</source>
        <translation>在编辑器插件管理器中显示</translation>
    </message>
</context>
<context>
    <name>pkg::addon::Window</name>
    <message>
        <source>Trovehall Package History</source>
        <translation>Trovehall 包历史记录</translation>
    </message>
    <message>
        <source>Imported Packages</source>
        <translation>已导入的包</translation>
    </message>
    <message>
        <source>File Hierarchy</source>
        <translation>文件层级</translation>
    </message>
    <message>
        <source>Unlink Files From Package</source>
        <translation>取消文件与包的关联</translation>
    </message>
    <message>
        <source>Delete Package With Files</source>
        <translation>删除包及其文件</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All files will be permanently unlinked from the selected package.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>所有文件都将与所选包永久取消关联。
确定要继续吗？
此操作无法撤销。</translation>
    </message>
    <message>
        <source>All files from the selected package will be permanently deleted.
Are you sure you want to continue?
You cannot undo this action.</source>
        <translation>所选包中的所有文件都将被永久删除。
确定要继续吗？
此操作无法撤销。</translation>
    </message>
    <message>
        <source>Some assets from the selected package are inside the read-only mount.
Proceed anyway?
</source>
        <translation>所选包中的部分资源位于只读挂载中。
仍要继续吗？
</translation>
    </message>
    <message>
        <source>Assets and Files Size: %1</source>
        <translation>资源和文件大小：%1</translation>
    </message>
</context>
<context>
    <name>plugins::PluginPresenter</name>
    <message>
        <source>Editor Plugin Manager</source>
        <translation>编辑器插件管理器</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Not loaded</source>
        <translation>未加载</translation>
    </message>
</context>
<context>
    <name>prof::Filter</name>
    <message>
        <source>Viewport</source>
        <translation>视口</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>相交</translation>
    </message>
    <message>
        <source>Physics Intersection</source>
        <translation>物理相交</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Sound Occlusion</source>
        <translation>声音遮挡</translation>
    </message>
    <message>
        <source>Enable All</source>
        <translation>全部启用</translation>
    </message>
    <message>
        <source>Filter By Mask</source>
        <translation>按掩码筛选</translation>
    </message>
</context>
<context>
    <name>prof::SurfaceProfiler</name>
    <message>
        <source>From Viewport</source>
        <translation>来自视口</translation>
    </message>
    <message>
        <source>From World</source>
        <translation>来自世界</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Columns and mask filters</source>
        <translation>列和掩码筛选</translation>
    </message>
    <message>
        <source>Surfaces: %1</source>
        <translation>表面：%1</translation>
    </message>
    <message>
        <source>Meshes: %1</source>
        <translation>网格：%1</translation>
    </message>
    <message>
        <source>Nodes: %1</source>
        <translation>节点：%1</translation>
    </message>
    <message>
        <source>Materials: %1</source>
        <translation>材质：%1</translation>
    </message>
</context>
<context>
    <name>prof::Treemap</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>分组依据</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Collapse the same</source>
        <translation>合并相同项</translation>
    </message>
</context>
<context>
    <name>prof::Window</name>
    <message>
        <source>Content Profiler</source>
        <translation>内容分析器</translation>
    </message>
    <message>
        <source>Surfaces</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>纹理</translation>
    </message>
</context>
<context>
    <name>prop::Presenter</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>renamer::Presenter</name>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Nothing to rename: no selection of this kind.</source>
        <translation>没有可重命名的内容：未选择此种类的对象。</translation>
    </message>
</context>
<context>
    <name>sh::ShortcutManager</name>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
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
        <translation>光照烘焙选项</translation>
    </message>
    <message>
        <source>Stop Baking</source>
        <translation>停止烘焙</translation>
    </message>
    <message>
        <source>Bake Lighting</source>
        <translation>烘焙光照</translation>
    </message>
</context>
<context>
    <name>tprof::TexturesModel</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>显存</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
</context>
<context>
    <name>tprof::Window</name>
    <message>
        <source>Texture Profiler</source>
        <translation>纹理分析器</translation>
    </message>
    <message>
        <source>From Video Memory</source>
        <translation>来自显存</translation>
    </message>
    <message>
        <source>From Viewport</source>
        <translation>来自视口</translation>
    </message>
    <message>
        <source>&lt;p&gt;Defines which textures are to be listed:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;From Video Memory&lt;/b&gt; — lists only the textures that are currently loaded to the video memory&lt;/li&gt;&lt;li&gt;&lt;b&gt;From Viewport&lt;/b&gt; — lists only the textures displayed in the Editor viewport at the moment&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;定义要列出哪些纹理：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;来自显存&lt;/b&gt; — 仅列出当前已加载到显存中的纹理&lt;/li&gt;&lt;li&gt;&lt;b&gt;来自视口&lt;/b&gt; — 仅列出当前在编辑器视口中显示的纹理&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Display Core Assets</source>
        <translation>显示核心资源</translation>
    </message>
    <message>
        <source>&lt;p&gt;Enables or disables displaying of assets from the &lt;b&gt;core&lt;/b&gt; folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;启用或禁用显示 &lt;b&gt;core&lt;/b&gt; 文件夹中的资源。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh the list of textures</source>
        <translation>刷新纹理列表</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Texture Preset</source>
        <translation>纹理预设</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Group By</source>
        <translation>分组依据</translation>
    </message>
    <message>
        <source>Textures Count %1</source>
        <translation>纹理数量 %1</translation>
    </message>
    <message>
        <source>Total Textures Video Memory %1</source>
        <translation>纹理显存总量 %1</translation>
    </message>
    <message>
        <source>Selected Textures Count %1</source>
        <translation>所选纹理数量 %1</translation>
    </message>
    <message>
        <source>Selected Textures Video Memory %1</source>
        <translation>所选纹理显存 %1</translation>
    </message>
    <message>
        <source>Show Assets Using This One</source>
        <translation>显示使用此资源的资源</translation>
    </message>
    <message>
        <source>Show World Nodes Using This One</source>
        <translation>显示使用此资源的世界节点</translation>
    </message>
    <message>
        <source>Show Assets Used</source>
        <translation>显示此资源使用的资源</translation>
    </message>
</context>
<context>
    <name>widgets::factory</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>world::Presenter</name>
    <message>
        <source>World Hierarchy</source>
        <translation>世界层级</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
</context>
</TS>
