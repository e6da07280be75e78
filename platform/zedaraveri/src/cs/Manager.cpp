#include <zedaraveri/cs/Manager.h>

#include <zedaraveri/cs/Dotnet.h>
#include <zedaraveri/fs/Paths.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace cs
{

namespace
{

// The SDK listing is quick; a tool that hangs must not hold the editor's start-up for long.
const int listSdksTimeoutMs = 5000;

QString folderPrefix(const QString &folder)
{
	QString prefix = QDir::fromNativeSeparators(folder);
	if (!prefix.endsWith(QLatin1Char('/')))
		prefix += QLatin1Char('/');
	return prefix;
}

} // namespace

Manager::Manager(as::AssetManager *assetManager, QObject *parent)
	: QObject(parent)
	, assetManager_(assetManager)
{
	Orvanta::Trace::record("created cs::Manager");
	connect(this, &Manager::compilationFinished, this, [this](bool success) {
		if (success)
			buildDirty_ = false;
	});
}

Manager::~Manager()
{
	Orvanta::Trace::record("destroyed cs::Manager");
}

bool Manager::init()
{
	if (initialized_)
		return true;
	const QString dotnet = findDotnet();
	if (dotnet.isEmpty())
	{
		Orvanta::Log::message("C# components are off: no .NET SDK found (\"dotnet\" is not on PATH or in $DOTNET_ROOT).\n");
		return false;
	}
	if (!hasSdk(listSdks(dotnet)))
	{
		Orvanta::Log::message("C# components are off: \"%s\" lists no .NET SDK.\n", dotnet.toUtf8().constData());
		return false;
	}
	dotnet_ = dotnet;
	initialized_ = true;
	// The first scan is over when the editor gets here: the sources it found are never "added".
	if (assetManager_)
	{
		for (const as::Asset &asset : assetManager_->assets(as::ASSET_TYPE_CSHARP_COMPONENT))
			sources_.insert(asset.guid(), asset.path());
		for (const as::Asset &asset : assetManager_->assets(as::ASSET_TYPE_CSHARP_PLAY_PRESET))
			presets_.insert(asset.guid(), asset.path());
	}
	Orvanta::Log::message("C# components: .NET SDK found (%s).\n", dotnet.toUtf8().constData());
	return true;
}

bool Manager::isPlayAvailable(QString *title, QString *text) const
{
	QString reason;
	if (!initialized_)
		reason = tr("C# components cannot be built or played: no .NET SDK was found.");
	else if (!QFileInfo(dotnet_).isExecutable())
		reason = tr("C# components cannot be built or played: the .NET tool (%1) is no longer there.").arg(dotnet_);
	if (reason.isEmpty())
		return true;
	if (title)
		*title = tr("C# Components Not Available");
	if (text)
		*text = reason + QLatin1Char('\n') + tr("Install a .NET SDK and restart the editor.");
	return false;
}

void Manager::shutdown()
{
	initialized_ = false;
	dotnet_.clear();
	sources_.clear();
	presets_.clear();
	pending_.clear();
	buildDirty_ = false;
}

void Manager::postInit()
{
	if (!initialized_)
		return;
	// FLUSH_AGAIN needs nothing here: the editor flushes again on its own schedule.
	flush();
}

Orvanta::OGUID Manager::createComponent(const QString &folder)
{
	as::NewAssetWriter writer(assetManager_);
	// The class must carry the file's name, so it is written for the name finally chosen.
	return writer.create(folder, QStringLiteral("NewComponent"), QStringLiteral("cs"), [](const QString &name) {
		return QStringLiteral("public class %1\n{\n}\n").arg(name).toUtf8();
	});
}

void Manager::setDirtyBuild()
{
	if (initialized_)
		buildDirty_ = true;
}

void Manager::csharpAssetAdded(const Orvanta::OGUID &guid, const QString &nativePath)
{
	if (!initialized_ || guid.isEmpty())
		return;
	sources_.insert(guid, QDir::fromNativeSeparators(nativePath));
	pending_.insert(guid);
}

void Manager::csharpAssetRemoved(const Orvanta::OGUID &guid)
{
	if (!initialized_)
		return;
	// The build must drop the source too, so the removal is a pending change.
	if (sources_.remove(guid) > 0)
		pending_.insert(guid);
}

void Manager::csharpAssetMoved(const Orvanta::OGUID &guid, const QString &nativePath)
{
	csharpAssetAdded(guid, nativePath);
}

void Manager::csharpAssetChanged(const Orvanta::OGUID &guid)
{
	if (!initialized_ || guid.isEmpty())
		return;
	if (!sources_.contains(guid) && assetManager_)
	{
		const QString path = assetManager_->filePath(guid);
		if (path.isEmpty())
			return;
		sources_.insert(guid, path);
	}
	pending_.insert(guid);
}

Manager::FlushResult Manager::flush()
{
	if (!initialized_)
		return FLUSH_FAILED;
	// Compiling is the build tool's: the changed sources are handed over by leaving this list.
	if (!pending_.isEmpty())
		buildDirty_ = true;
	pending_.clear();
	return FLUSH_DONE;
}

void Manager::dirRemoved(const as::FileInfo &info)
{
	if (!initialized_ || info.path.isEmpty())
		return;
	// Removed sources are changes the build must see; presets are not built.
	for (const Orvanta::OGUID &guid : removeUnder(sources_, info.path))
		pending_.insert(guid);
	removeUnder(presets_, info.path);
}

void Manager::dirMoved(const QString &from, const QString &to)
{
	if (!initialized_ || from.isEmpty() || to.isEmpty())
		return;
	for (const Orvanta::OGUID &guid : renameUnder(sources_, from, to))
		pending_.insert(guid);
	renameUnder(presets_, from, to);
}

void Manager::presetAdded(const Orvanta::OGUID &guid, const QString &path)
{
	if (initialized_ && !guid.isEmpty())
		presets_.insert(guid, QDir::fromNativeSeparators(path));
}

void Manager::presetRemoved(const Orvanta::OGUID &guid)
{
	if (initialized_)
		presets_.remove(guid);
}

void Manager::presetMoved(const Orvanta::OGUID &guid, const QString &path)
{
	presetAdded(guid, path);
}

void Manager::presetChanged(const Orvanta::OGUID &guid, const QString &path)
{
	presetAdded(guid, path);
}

bool Manager::hasSdk(const QByteArray &listSdksOutput)
{
	// One line per SDK: "8.0.100 [/usr/share/dotnet/sdk]".
	static const QRegularExpression sdkLine(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\S* \\[.+\\]$"));
	const QStringList lines = QString::fromUtf8(listSdksOutput).split(QLatin1Char('\n'));
	for (const QString &line : lines)
	{
		if (sdkLine.match(line.trimmed()).hasMatch())
			return true;
	}
	return false;
}

QString Manager::findDotnet() const
{
	return dotnet::findTool();
}

QByteArray Manager::listSdks(const QString &dotnet) const
{
	QProcess process;
	process.setProcessChannelMode(QProcess::SeparateChannels);
	process.start(dotnet, {QStringLiteral("--list-sdks")});
	if (!process.waitForStarted(listSdksTimeoutMs))
		return {};
	if (!process.waitForFinished(listSdksTimeoutMs))
	{
		process.kill();
		process.waitForFinished();
		return {};
	}
	if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
		return {};
	return process.readAllStandardOutput();
}

QVector<Orvanta::OGUID> Manager::renameUnder(QHash<Orvanta::OGUID, QString> &paths, const QString &from,
	const QString &to)
{
	QVector<Orvanta::OGUID> moved;
	const QString oldPrefix = folderPrefix(from);
	const QString newPrefix = folderPrefix(to);
	for (auto it = paths.begin(); it != paths.end(); ++it)
	{
		if (it.value().startsWith(oldPrefix))
		{
			it.value() = newPrefix + it.value().mid(oldPrefix.size());
			moved.append(it.key());
		}
	}
	return moved;
}

QVector<Orvanta::OGUID> Manager::removeUnder(QHash<Orvanta::OGUID, QString> &paths, const QString &folder)
{
	QVector<Orvanta::OGUID> removed;
	const QString prefix = folderPrefix(folder);
	for (auto it = paths.begin(); it != paths.end();)
	{
		if (it.value().startsWith(prefix))
		{
			removed.append(it.key());
			it = paths.erase(it);
		}
		else
		{
			++it;
		}
	}
	return removed;
}

bool Manager::openInExternalEditor(const QString &path)
{
	Orvanta::Log::message("C# components: no external code editor is set up to open \"%s\".\n", path.toUtf8().constData());
	return false;
}

bool Manager::startPlayProcess(const Orvanta::OGUID &preset)
{
	const QString file = presets_.value(preset, QString::fromLatin1(preset.makeString().get()));
	Orvanta::Log::warning("C# components: playing \"%s\" is not available: %s.\n", file.toUtf8().constData(),
		initialized_ ? "the editor has no play process" : "no .NET SDK");
	return false;
}

} // namespace cs

namespace cs
{

QString Manager::getProjectPath() const
{
	// The C# project sits beside the data folder; with several, the first by name is the project's.
	const QString project = fs::getProjectPath();
	if (project.isEmpty())
		return {};
	const QStringList found = QDir(project).entryList({QStringLiteral("*.csproj")}, QDir::Files, QDir::Name);
	return found.isEmpty() ? QString() : QDir(project).absoluteFilePath(found.first());
}

QString Manager::getBinaryPath() const
{
	// "<project>/bin/csharp/": the .NET tool's output stays inside the project, in a folder of its
	// own, apart from the engine binaries that bin/ holds.
	const QString csproj = getProjectPath();
	if (csproj.isEmpty())
		return {};
	return QFileInfo(csproj).absolutePath() + QStringLiteral("/bin/csharp/");
}

} // namespace cs
