#pragma once

#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

namespace as
{
class AssetManager;
}

namespace cs
{

// The project's C# components: the component sources (.cs) and play presets the asset manager
// knows, kept up to date by the editor's routing of asset signals, and the changed sources that
// wait for the next build. Everything depends on a .NET SDK: without one, init() returns false
// and the editor leaves the C# side out. GUI thread only. The calls are virtual so that a tool
// (or a test) can watch what the editor routes here.
class Manager : public QObject
{
	Q_OBJECT

public:
	enum FlushResult
	{
		FLUSH_DONE = 0,
		FLUSH_FAILED = 1,
		// Work is still going on; call flush again.
		FLUSH_AGAIN = 2,
	};

	Manager(as::AssetManager *assetManager, QObject *parent = nullptr);
	~Manager() override;

	// Looks for the .NET tool ("dotnet", on PATH or in $DOTNET_ROOT) and asks it for an SDK. False,
	// with one log line, when there is none; the manager then stays off.
	virtual bool init();
	bool initialized() const { return initialized_; }
	// Whether the components can be built and played now: the manager is on and its .NET tool is
	// still there. When not, a title and a text saying why (either pointer may be null).
	virtual bool isPlayAvailable(QString *title, QString *text) const;
	// The .NET tool found by init(); "" when none.
	QString dotnetPath() const { return dotnet_; }
	// The project's C# project file (absolute): the .csproj in the project folder, beside the data
	// folder (the first by name when there are several); "" when there is none.
	virtual QString getProjectPath() const;
	// The folder the C# build writes into, "bin/csharp/" beside the C# project file (absolute,
	// ending with '/'); "" without a C# project.
	virtual QString getBinaryPath() const;
	virtual void shutdown();
	// Once start-up is over: hands what changed meanwhile to the build. Nothing while the manager is off.
	virtual void postInit();

	// Writes "NewComponent.cs" (or the first free "NewComponent_N.cs") into folder (absolute or
	// relative to the data folder) with an empty component class named as the file, imports and
	// selects it. The new asset's GUID, or empty with a logged reason.
	virtual Orvanta::OGUID createComponent(const QString &folder);

	// nativePath: the source file with the system's separators.
	virtual void csharpAssetAdded(const Orvanta::OGUID &guid, const QString &nativePath);
	virtual void csharpAssetRemoved(const Orvanta::OGUID &guid);
	virtual void csharpAssetMoved(const Orvanta::OGUID &guid, const QString &nativePath);
	virtual void csharpAssetChanged(const Orvanta::OGUID &guid);
	// Hands the changed sources to the build; FLUSH_FAILED while the manager is off.
	virtual FlushResult flush();
	// Sources inside a removed folder are gone; those inside a moved folder follow it.
	virtual void dirRemoved(const as::FileInfo &info);
	virtual void dirMoved(const QString &from, const QString &to);
	virtual void presetAdded(const Orvanta::OGUID &guid, const QString &path);
	virtual void presetRemoved(const Orvanta::OGUID &guid);
	virtual void presetMoved(const Orvanta::OGUID &guid, const QString &path);
	virtual void presetChanged(const Orvanta::OGUID &guid, const QString &path);

	// Opens a component source (absolute path) in a code editor set up for the project's C# side.
	// None is set up here: false, with a log line, and the caller gives the file to the desktop.
	virtual bool openInExternalEditor(const QString &path);
	// Starts the game with a play preset. Not available here (false, with the reason in the log): it
	// needs a .NET SDK and a built C# project.
	virtual bool startPlayProcess(const Orvanta::OGUID &preset);

	// The known sources and presets with their paths ('/'-separated).
	QHash<Orvanta::OGUID, QString> sources() const { return sources_; }
	QHash<Orvanta::OGUID, QString> presets() const { return presets_; }
	// Sources changed since the last flush.
	QSet<Orvanta::OGUID> pendingSources() const { return pending_; }

	// The compiled components no longer match the sources: set by hand or by a flush that handed
	// changes over, cleared by a successful compilation (compilationFinished(true)) and by shutdown.
	// Ignored while the manager is off.
	void setDirtyBuild();
	bool isBuildDirty() const { return buildDirty_; }

	// The SDK listing of "dotnet --list-sdks" holds at least one SDK.
	static bool hasSdk(const QByteArray &listSdksOutput);

Q_SIGNALS:
	void compilationFinished(bool success);

protected:
	// The .NET tool as cs::dotnet finds it, or "".
	virtual QString findDotnet() const;
	// The tool's SDK listing; empty when it did not answer in time.
	virtual QByteArray listSdks(const QString &dotnet) const;

private:
	// The keys whose paths changed, or were removed.
	static QVector<Orvanta::OGUID> renameUnder(QHash<Orvanta::OGUID, QString> &paths, const QString &from,
		const QString &to);
	static QVector<Orvanta::OGUID> removeUnder(QHash<Orvanta::OGUID, QString> &paths, const QString &folder);

	as::AssetManager *assetManager_;
	bool initialized_ = false;
	QString dotnet_;
	QHash<Orvanta::OGUID, QString> sources_;
	QHash<Orvanta::OGUID, QString> presets_;
	QSet<Orvanta::OGUID> pending_;
	bool buildDirty_ = false;
};

} // namespace cs
