#pragma once

#include "build_tool/MetaTypes.h"

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/Resolution.h>
#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class AssetWidget;
class LabelFieldLayout;
class QLineEdit;

namespace as
{
class AssetManager;
}

namespace build
{

// The "Create Build" window. A passive view: each edit leaves as a signal named after the option,
// and the presenter pushes values, enabled states and row visibility back through the slots.
// Combo signals fire on every change to an item, programmatic ones included (a combo left with no
// item reports nothing); check boxes report user clicks only. The form is built when the window first
// shows: what the slots set before reaches it then, and the two queries build it if it is not yet.
class Window : public QWidget
{
	Q_OBJECT

public:
	Window(as::AssetManager *assetManager, const EngineInfo &engineInfo, AssetWildcardList defaultWildcards,
		QWidget *parent = nullptr);
	~Window() override;

Q_SIGNALS:
	void startBuild();
	void projectNameChanged(const QString &name);
	void outputPathChanged(const QString &path);
	void launcherChanged(build::Launcher launcher);
	void configurationChanged(build::BuildConfiguration configuration);
	void precisionChanged(build::Precision precision);
	void startWorldChanged(const Orvanta::OGUID &guid);
	void precompileShadersChanged(bool precompile);
	void copyRulesChanged(const build::CopyRuleList &rules);
	void bannerChanged(const Orvanta::OGUID &guid);
	void appIconChanged(const Orvanta::OGUID &guid);
	void VROpenChanged(bool enabled);
	void VRVarjoChanged(bool enabled);
	void VROpenXRChanged(bool enabled);
	void resolutionsChanged(const QVector<build::Resolution> &resolutions);
	void resolutionIndexChanged(int index);
	void fullscreenChanged(build::FullscreenMode mode);
	void videoDebugChanged(build::VideoDebug mode);
	void binaryChanged(build::Binary binary);
	void releaseFileChanged(const QString &path);
	void devFileChanged(const QString &path);
	void debugFileChanged(const QString &path);
	void argumentsChanged(const QString &arguments);
	void deleteUnusedChanged(bool enabled);
	void assetWildcardsChanged(const build::AssetWildcardList &wildcards);
	void packEnabledChanged(bool enabled);
	void packExcludeExtensionsChanged(const Orvanta::Vector<Orvanta::String> &list);
	void packExcludeDirsChanged(const Orvanta::Vector<Orvanta::String> &list);
	void packExcludeFilesChanged(const Orvanta::Vector<Orvanta::String> &list);

public Q_SLOTS:
	void setProjectName(const QString &name);
	void setOutputPath(const QString &path);
	void setLauncher(build::Launcher launcher);
	void setConfiguration(build::BuildConfiguration configuration);
	void setConfigurationEnabled(bool enabled);
	// A choice refused here is shown disabled, the refusal as its tool tip; "" offers it again.
	void setConfigurationRefusal(build::BuildConfiguration configuration, const QString &refusal);
	void setPrecisionRefusal(build::Precision precision, const QString &refusal);
	void setVROpenRefusal(const QString &refusal);
	void setPrecision(build::Precision precision);
	void setPrecisionEnabled(bool enabled);
	void setPrecisionVisible(bool visible);
	void setStartWorld(const Orvanta::OGUID &guid);
	void setPrecompileShaders(bool precompile);
	void setPrecompileShadersVisible(bool visible);
	void setCopyRules(const build::CopyRuleList &rules);
	void setBanner(const Orvanta::OGUID &guid);
	void setBannerVisible(bool visible);
	void setAppIcon(const Orvanta::OGUID &guid);
	void setAppIconVisible(bool visible);
	void setVROpen(bool enabled);
	void setVRVarjo(bool enabled);
	void setVRVarjoVisible(bool visible);
	void setVROpenXR(bool enabled);
	void setVROpenXRVisible(bool visible);
	void setResolutions(const QVector<build::Resolution> &resolutions, int index);
	void setFullscreenMode(build::FullscreenMode mode);
	void setVideoDebug(build::VideoDebug mode);
	void setVideoDebugVisible(bool visible);
	void setBinary(build::Binary binary);
	void setBinaryEnabled(bool enabled);
	void setBinaryVisible(bool visible);
	void setReleaseFile(const QString &path);
	void setReleaseFileVisible(bool visible);
	void setDevFile(const QString &path);
	void setDevFileVisible(bool visible);
	void setDebugFile(const QString &path);
	void setDebugFileVisible(bool visible);
	void setArguments(const QString &arguments);
	void setDeleteUnused(bool enabled);
	void setAssetWildcards(const build::AssetWildcardList &wildcards);
	void setPackEnabled(bool enabled);
	void setPackExcludeExtensions(const Orvanta::Vector<Orvanta::String> &list);
	void setPackExcludeDirs(const Orvanta::Vector<Orvanta::String> &list);
	void setPackExcludeFiles(const Orvanta::Vector<Orvanta::String> &list);

public:
	// Whether "Create Build" can be pressed (the presenter disables it while a build runs).
	void setBuildEnabled(bool enabled);
	bool isBuildEnabled() const;

	// The row's visibility as last set through the slots (true until hidden), for the presenter's
	// tests: "Precision", "Precompile Shaders", "Banner Image", "Application Icon", "Use Varjo",
	// "Use OpenXR", "Video Debug", "Binary", "Release App", "Development App", "Debug App".
	bool isRowShown(const QString &rowLabel) const;

private:
	void build();
	// An image picker limited to ".png" files, with a reset button that empties it.
	AssetWidget *addPngPickerRow(LabelFieldLayout *layout, const QString &key, const QString &label,
		const QString &objectName, const QString &toolTip, void (Window::*changed)(const Orvanta::OGUID &));
	// A read-only path with a button that opens the executable chooser; a choice goes to chosen.
	QLineEdit *addApplicationFileRow(const QString &key, const QString &label, const QString &objectName,
		std::function<void(const QString &)> chosen);
	void select_executable_file(const std::function<QString()> &current,
		const std::function<void(const QString &)> &chosen);
	// Asks for the Build Folder until the user picks one the build may use, or cancels.
	void select_destination_path();

	struct Private;
	Private *d_;
};

} // namespace build
