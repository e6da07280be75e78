#include "build_tool/ui/WindowToolTips.h"

#include <QCoreApplication>

namespace build
{
namespace window_tips
{

namespace
{
// The tool tips are the Create Build window's texts and translate in its context.
struct WindowText
{
	Q_DECLARE_TR_FUNCTIONS(build::Window)
};
} // namespace

QString buildType()
{
	return WindowText::tr(
		"<p>Type of the build that defines which binaries are copied:<ul><li><b>Release</b> — optimized binaries "
		"without any additional debug info.</li><li>For the <b>Development</b> build, two types of binaries are "
		"copied:<ul><li><em>development</em> — optimized,  with Microprofile enabled</li><li><em>debug</em> — "
		"unoptimized, with debug information available</li></ul></li></ul></p>");
}

QString buildFolder()
{
	return WindowText::tr(
		"<p>Path to the output folder where the build is going to be stored.</p><p><b>Notice</b>: "
		"<ul><li><em>Build folder shouldn't be inside your project's folder, as it may significantly increase its "
		"size.</em></li><li><em>Build folder should be empty; otherwise, its contents will be "
		"deleted.</em></li></ul></p>");
}

QString defaultWorld()
{
	return WindowText::tr(
		"<p>World to be loaded when the application is started.</p><p>If no world is selected, a black screen "
		"would be displayed when running the application.</p>");
}

QString applicationIcon()
{
	return WindowText::tr(
		"<p>Set a custom icon for the application.</p><p>A square <b>.png</b> image is expected.</p>");
}

QString precompileShaders()
{
	return WindowText::tr(
		"<p>Generate shaders for the current Video API.</p><p>Shader cache increases performance and reduces "
		"spikes and freezes in the application, which makes it very important for the release build.</p><p>If "
		"shaders have already been precompiled, enabling this option won't affect the build time.</p>");
}

QString launcherType()
{
	return WindowText::tr(
		"<p>Launcher type:<ul><li><b>GUI-based</b> — executable file with the &lt;project_name&gt; is created. "
		"Running this file opens the GUI with the default launcher settings.</li><li><b>Script</b> — "
		"&lt;project_name&gt;.bat file (or .sh for Linux) containing the default launcher settings is "
		"created.</li></ul></p>");
}

QString bannerImage()
{
	return WindowText::tr(
		"<p>The image to be displayed in the launcher.</p><p><b>Notice</b>: <em>available for GUI-based "
		"launcher only</em>.</p>");
}

QString useOpenVR()
{
	return WindowText::tr(
		"<p>Check this box if your project is intended for VR and requires OpenVR support.</p><p>This option "
		"enables VR-mode selection in the application launcher.</p>");
}

QString useVarjo()
{
	return WindowText::tr(
		"<p>Check this box if your project is intended for VR and requires Varjo HMD support.</p><p>This "
		"option enables VR-mode selection in the application launcher.</p>");
}

QString useOpenXR()
{
	return WindowText::tr(
		"<p>Check this box if your project is intended for VR and requires OpenXR support.</p><p>This option "
		"enables VR-mode selection in the application launcher.</p>");
}

QString fullscreen()
{
	return WindowText::tr(
		"<p>Fullscreen mode selector for the application:</p><ul><li><b>Disabled</b> - application shall run "
		"in windowed mode</li><li><b>Enabled</b> - application shall run in fullscreen mode</li><li><b>Borderless "
		"Window</b> - application shall run in fullwindow mode, when an application window is rendered without "
		"decorations</li></ul>");
}

QString deleteUnusedAssets()
{
	return WindowText::tr(
		"<p>Enables to specify assets to be included in your final build. For each type of assets in the list "
		"you can specify whether to include a <em>runtime</em> or a <em>source</em> file. </p><p>The Build tool "
		"scans all assets of the types specified as wildcards (including location) in the <b>Force-Include</b> "
		"list (<em>*.world, *.cs, *.fbx, *.prop</em>, etc.), automatically resolving all dependencies.</p><p>Thus, "
		"all assets in your project that are used by the assets of the specified types are collected and included "
		"in the final build.</p>");
}

QString copyUserFiles()
{
	return WindowText::tr(
		"<p>Enables adding user files to the build folder by filling in the table with two "
		"columns:<ul><li><b>From (Absolute Path)</b> — an absolute path to a source file or folder. Folders can be "
		"specified using wildcards.</li><li><b>To (Relative Path)</b> — path to the destination folder relative "
		"to the <b>Build Folder</b>.</li></ul></p>");
}

QString binary()
{
	return WindowText::tr(
		"<p>Type of the binary to be selected by default in the launcher, if the selected build type is "
		"<b>Development</b> build:<li><b>Development</b> — optimized binary with Microprofile enabled for "
		"performance check</li><li><b>Debug</b> — unoptimized binary with debug information</li></ul></p>");
}

QString videoDebug()
{
	return WindowText::tr(
		"<p>Toggling the debug context of the Graphics API.</p><p><b>Notice</b>: <em>available for the "
		"Development build type only</em>.</p>");
}

QString applicationFile()
{
	return WindowText::tr(
		"<p>Path to the binary to be run.</p><p>Defined automatically if the binary is in the <b>bin/</b> "
		"folder. If it was moved elsewhere, the path to the file must be set manually.</p>");
}

QString arguments()
{
	return WindowText::tr("<p>Additional start-up command-line options.</p>");
}

} // namespace window_tips
} // namespace build
