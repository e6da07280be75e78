#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/LauncherParameter.h>
#include <build_tool_core/Resolution.h>

#include <Orvanta/Event.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <mutex>

namespace build
{

// A file or folder copied into the build as it is: an absolute source, a target relative to the
// build folder.
struct CopyRule
{
	QString from;
	QString to;

	friend bool operator==(const CopyRule &a, const CopyRule &b) { return a.from == b.from && a.to == b.to; }
	friend bool operator!=(const CopyRule &a, const CopyRule &b) { return !(a == b); }
};
using CopyRuleList = QVector<CopyRule>;

// Which files of the assets a file wildcard matches go into the build: the asset's own file
// (`source`) and its primary runtime (`primary`).
struct AssetWildcard
{
	QString pattern;
	bool source = false;
	bool primary = false;

	friend bool operator==(const AssetWildcard &a, const AssetWildcard &b)
	{
		return a.pattern == b.pattern && a.source == b.source && a.primary == b.primary;
	}
	friend bool operator!=(const AssetWildcard &a, const AssetWildcard &b) { return !(a == b); }
};
using AssetWildcardList = QVector<AssetWildcard>;

// "*.cs" (primary runtime only), then "*.h", "*.path", "*.physics", "*.prop", "*.render", "*.sound",
// "*.track", "*.osc", "*.world" (source only). Built once; callers share its data.
AssetWildcardList default_asset_wildcards();

// What the next build makes: one object per open project. It is changed only through the setters:
// a setter that really changes a value marks the options dirty, and the first change after
// resetDirty() fires EventInvokerMadeDirty once (the build tool saves the options file then).
class UserOptions
{
public:
	UserOptions();
	// Copies every value, `dirty` included; the copy has its own event, with no listeners.
	UserOptions(const UserOptions &other);
	// Takes every value, `dirty` included, and keeps this object's listeners; fires nothing.
	UserOptions &operator=(const UserOptions &other);

	void setProjectName(const QString &value);
	void setOutputPath(const QString &value);
	void setStartWorld(const Orvanta::OGUID &value);
	void setBanner(const Orvanta::OGUID &value);
	void setAppIcon(const Orvanta::OGUID &value);
	void setCopyRules(const CopyRuleList &value);
	void setResolutions(const QVector<Resolution> &value);
	void setResolutionIndex(qint32 value);
	void setReleaseFile(const QString &value);
	void setDevFile(const QString &value);
	void setDebugFile(const QString &value);
	void setArguments(const QString &value);
	void setVRModes(const QList<VRMode> &value);
	void setAssetWildcards(const AssetWildcardList &value);
	void setPackExcludeExtensions(const Orvanta::Vector<Orvanta::String> &value);
	void setPackExcludeDirs(const Orvanta::Vector<Orvanta::String> &value);
	void setPackExcludeFiles(const Orvanta::Vector<Orvanta::String> &value);
	void setSystem(System value);
	void setLauncher(Launcher value);
	void setConfiguration(BuildConfiguration value);
	void setPrecision(Precision value);
	void setVideoAPI(VideoAPI value);
	void setVideoDebug(VideoDebug value);
	void setBinary(Binary value);
	void setFullscreenMode(FullscreenMode value);
	void setPrecompileShaders(bool value);
	void setDeleteUnused(bool value);
	void setPackEnabled(bool value);

	// Sets `dirty`; when it was clear, calls every listener in the order they connected.
	void makeDirty();
	// Clears `dirty`; fires nothing.
	void resetDirty();

	// Not saved: files of the data folder a build leaves out, and the built application's boot
	// configuration (relative to the data folder).
	Orvanta::Vector<Orvanta::String> content_exclusions;
	Orvanta::String boot_config;

	QString name;
	// The Build Folder; the build goes into its sub-folder named after the project.
	QString path;
	Orvanta::OGUID world;
	Orvanta::OGUID banner;
	Orvanta::OGUID icon;
	CopyRuleList rules;
	QVector<Resolution> resolutions;
	// Index into `resolutions`; -1 for none.
	qint32 selected_res = 0;
	QString main_release;
	QString main_dev;
	QString main_debug;
	QString args;
	QVector<LauncherParameter> extra_params;
	QList<VRMode> vrmodes;
	AssetWildcardList wildcards;
	Orvanta::Vector<Orvanta::String> exclude_extensions;
	Orvanta::Vector<Orvanta::String> exclude_dirs;
	Orvanta::Vector<Orvanta::String> exclude_files;
	System os = System::Windows;
	Launcher launcher = Launcher::BinaryFile;
	BuildConfiguration config = BuildConfiguration::Release;
	Precision precision = Precision::Double;
	VideoAPI vapi = VideoAPI::Auto;
	VideoDebug vdebug = VideoDebug::Disabled;
	Binary binary = Binary::Release;
	FullscreenMode fullscreen = FullscreenMode::Disabled;
	bool precompile = true;
	bool delete_unused = true;
	bool pack_enabled = false;

	Orvanta::Event<> EventInvokerMadeDirty;
	bool dirty = false;

private:
	template <class T>
	void set_option(T &member, const T &value)
	{
		if (member == value)
			return;
		member = value;
		makeDirty();
	}
	void copy_values(const UserOptions &other);

	// Held while the listeners run; a listener may change the options again on the same thread.
	std::recursive_mutex event_mutex_;
};

} // namespace build

Q_DECLARE_METATYPE(build::CopyRuleList)
Q_DECLARE_METATYPE(build::AssetWildcardList)
