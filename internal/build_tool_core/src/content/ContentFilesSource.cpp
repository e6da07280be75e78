#include <build_tool_core/content/ContentFilesSource.h>

#include "BuildBootConfig.h"

#include <build_tool_core/content/AssetPathExaminer.h>
#include <build_tool_core/content/ContentFiles.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalker.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/HashSet.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <utility>

namespace build
{

namespace
{

// A file of its own in the system's temporary folder (the current folder may be read-only, or the
// user's), kept until the build's post operations remove it. "" when none could be made.
QString make_temporary_file(const QString &name, PostOperationQueue *queue)
{
	QTemporaryFile file(QDir(QDir::tempPath()).filePath(name));
	// A temporary file is the owner's alone and the build's copy keeps its source's mode: give it the
	// mode of any other data file, so that the built game can be run by another user.
	if (!file.open() || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
							QFileDevice::ReadGroup | QFileDevice::ReadOther))
		return {};
	file.setAutoRemove(false);
	const QString path = file.fileName();
	queue->push([path] { QFile::remove(path); });
	return path;
}

// Takes the file out of the scan; false when it was not there.
bool remove_from_scan(Orvanta::Vector<ContentFileGuids::Entry> &scan, const Orvanta::OGUID &guid)
{
	for (int i = 0; i < scan.size(); ++i)
	{
		if (scan[i].guid != guid)
			continue;
		scan[i] = scan.last();
		scan.removeLast();
		return true;
	}
	return false;
}

// The build writes the data root's guids.db itself: a project's own one would shadow it.
void leave_out_project_guid_database(Orvanta::Vector<ContentFileGuids::Entry> &scan)
{
	const Orvanta::OGUID own = Orvanta::FileSystem::getGUID("guids.db");
	if (own.isEmpty() || !remove_from_scan(scan, own))
		return;
	qWarning().noquote() << ContentFilesSource::tr(
		"[Build Tool] The project's own guids.db (%1) is left out: the build writes its own.")
								.arg(QString::fromUtf8(Orvanta::FileSystem::getAbsolutePath(own).get()));
}

} // namespace

ContentFilesSource::ContentFilesSource(std::unique_ptr<deps::DependenciesWalker> walker_, const QString &prefix,
	std::shared_ptr<const AssetPathExaminer> examiner_, const Orvanta::Vector<Orvanta::OGUID> &startup,
	const QString &title, const QString &icon_path, const Orvanta::Vector<Orvanta::String> &exclusions,
	const Orvanta::String &boot)
	: walker(std::move(walker_))
	, target_prefix(prefix)
	, examiner(std::move(examiner_))
	, startup_guids(startup)
	, window_title(title)
	, window_icon_path(icon_path)
	, content_exclusions(exclusions)
	, boot_config(boot)
{
}

ContentFilesSource::~ContentFilesSource() = default;

bool ContentFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	exclusions_ = content_exclusions;
	Orvanta::Vector<ContentFileGuids::Entry> scan;
	ContentFileGuids guids(walker ? walker->clone() : nullptr, examiner);
	if (!guids.run(listener, scan))
		return false;
	listener->setDescription(tr("Preparing content files."));
	leave_out_project_guid_database(scan);
	if (!add_boot_config(scan, queue, out))
		return false;

	Orvanta::HashSet<Orvanta::OGUID> excluded;
	for (const Orvanta::String &path : exclusions_)
	{
		const Orvanta::OGUID guid = Orvanta::FileSystem::getGUID(path.get());
		if (!guid.isEmpty())
			excluded.append(guid);
	}
	QVector<QPair<Orvanta::OGUID, bool>> files;
	files.reserve(scan.size() + startup_guids.size());
	for (const ContentFileGuids::Entry &entry : scan)
		if (!excluded.contains(entry.guid))
			files.append({entry.guid, entry.kind == ContentFileGuids::KIND_ASSET});
	for (const Orvanta::OGUID &guid : startup_guids)
		files.append({guid, true});
	ContentFiles content(target_prefix, &out);
	content.process_files(files);
	return add_guid_database(content, queue, out);
}

bool ContentFilesSource::add_boot_config(Orvanta::Vector<ContentFileGuids::Entry> &scan, PostOperationQueue *queue,
	FileList &out)
{
	if (!Orvanta::FileSystem::isFileExist(boot_config.get()))
	{
		qWarning().noquote() << tr("[Build Tool] Cannot open %1.").arg(QString::fromUtf8(boot_config.get()));
		return true;
	}
	// The build carries the rewritten copy in the original's place.
	remove_from_scan(scan, Orvanta::FileSystem::getGUID(boot_config.get()));

	const QString temporary = make_temporary_file(QStringLiteral("boot_config_file"), queue);
	if (temporary.isEmpty())
	{
		qCritical().noquote() << tr("[Build Tool] Cannot create a temporary file (boot config).");
		return false;
	}
	// The engine's boot configuration belongs to the GUI thread, which the editor keeps using.
	BuildBootConfig outcome;
	const bool ran = core::MainThreadRunner::runWait(
		[&] { outcome = write_build_boot_config(boot_config, temporary, window_title, window_icon_path); }, 10);
	if (!ran)
	{
		qCritical().noquote() << tr("[Build Tool] Cannot prepare the boot configuration: the editor is shutting down.");
		return false;
	}
	if (!outcome.project_loaded)
	{
		qCritical().noquote() << tr("[Build Tool] Cannot read %1.").arg(QString::fromUtf8(boot_config.get()));
		return false;
	}
	if (!outcome.written)
	{
		qCritical().noquote() << tr("[Build Tool] [Internal error] BootConfig::save.");
		return false;
	}
	// The editor's own files are no content of the game.
	if (!outcome.editor_script.empty())
		exclusions_.append(outcome.editor_script);
	if (!outcome.editor_cache.empty())
		exclusions_.append(outcome.editor_cache);
	out.append({temporary, target_prefix + QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(boot_config.get()).get())});
	return true;
}

bool ContentFilesSource::add_guid_database(const ContentFiles &content, PostOperationQueue *queue, FileList &out)
{
	const QJsonObject guids = content.guid_json();
	if (guids.isEmpty())
		return true;
	const QString temporary = make_temporary_file(QStringLiteral("json_guids_db_file"), queue);
	QFile file(temporary);
	const QByteArray text = QJsonDocument(guids).toJson(QJsonDocument::Indented);
	if (temporary.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
		!file.flush())
	{
		qCritical().noquote() << tr("[Build Tool] Cannot create a temporary file (guids db).");
		return false;
	}
	file.close();
	out.append({temporary, target_prefix + QStringLiteral("guids.db")});
	return true;
}

} // namespace build
