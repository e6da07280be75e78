#include "DepsProject.h"

#include "CraftedPng.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/deps/DependenciesWalker.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <algorithm>
#include <ostream>

DepsProject::DepsProject()
	: root_(folder_.path() + QStringLiteral("/data/"))
{
	QDir().mkpath(root_);
	guids_.insert(QStringLiteral("missing"), Orvanta::OGUID(0xdead0001u, 2, 3, 4, 5));
}

QByteArray DepsProject::reference(const Orvanta::OGUID &guid)
{
	return as::guidToReference(guid).toLatin1();
}

QString DepsProject::write(const QString &relative, const QByteArray &content) const
{
	return folder_.write(QStringLiteral("data/") + relative, content);
}

bool DepsProject::open()
{
	write("textures/grass.png", plainPng(Qt::green));
	write("textures/unused.png", plainPng(Qt::red));
	write("meshes/rock.mesh", "{\"format\": 1, \"vertices\": []}");
	write("materials/water.mgraph", "{\"format\": 1, \"material\": {}}");

	manager_ = std::make_unique<as::AssetManager>();
	QSignalSpy initialized(manager_.get(), &as::AssetManager::initialized);
	if (!manager_->init(root_, nullptr, nullptr, nullptr, nullptr) || !initialized.wait(20000))
		return false;
	for (const char *path : {"textures/grass.png", "textures/unused.png", "meshes/rock.mesh", "materials/water.mgraph"})
	{
		const as::Asset asset = manager_->asset(QString::fromLatin1(path));
		const QString name = QFileInfo(QString::fromLatin1(path)).fileName();
		guids_.insert(name, asset.guid());
		if (asset.hasPRuntime())
			guids_.insert(name + QStringLiteral(":rt"), asset.findPRuntime().guid());
	}

	const auto import = [this](const QString &relative, const QByteArray &content) {
		write(relative, content);
		const Orvanta::OGUID guid = manager_->importSync(root_ + relative, as::Collection());
		guids_.insert(QFileInfo(relative).fileName(), guid);
		return !guid.isEmpty();
	};
	if (!import("materials/stone.mat", "{\"format\": 1, \"albedo\": \"" + reference(guid("grass.png:rt")) + "\"}"))
		return false;
	if (!import("materials/stone_child.mat", "{\"format\": 1, \"parent\": \"" + reference(guid("stone.mat")) + "\"}"))
		return false;
	if (!import("worlds/meadow.world", worldText()))
		return false;

	write("notes.cfgx", "# level notes\nmesh = " + reference(guid("rock.mesh")) + "\n");
	write("readme.zzz", "mesh = " + reference(guid("rock.mesh")) + "\n");
	guids_.insert(QStringLiteral("notes.cfgx"), deps::DependenciesWalker::plainFileGuid(QStringLiteral("notes.cfgx")));
	guids_.insert(QStringLiteral("readme.zzz"), deps::DependenciesWalker::plainFileGuid(QStringLiteral("readme.zzz")));
	manager_->rescan();
	manager_->waitForScan();
	return !guid("water.mgraph:rt").isEmpty() && !guid("grass.png:rt").isEmpty();
}

QByteArray DepsProject::worldText() const
{
	return "{\"format\": 1, \"environment\": \"" + reference(guid("water.mgraph")) + "\", \"nodes\": [\n"
		"  {\"id\": 1, \"name\": \"rock\", \"type\": \"mesh\", \"mesh\": \"" + reference(guid("rock.mesh"))
		+ "\", \"materials\": [\"" + reference(guid("stone.mat")) + "\"]},\n"
		"  {\"id\": 7, \"name\": \"ghost\", \"type\": \"mesh\", \"mesh\": \"" + reference(guid("missing")) + "\"},\n"
		"  {\"id\": 3, \"name\": \"empty\", \"type\": \"dummy\"}\n"
		"]}\n";
}

bool DepsProject::rewrite(const QString &relative, const QByteArray &content)
{
	write(relative, content);
	manager_->rescan();
	manager_->waitForScan();
	return manager_->hasAsset(manager_->asset(relative).guid());
}

QString DepsProject::label(const Orvanta::OGUID &guid) const
{
	if (guid.isEmpty())
		return QString();
	for (auto it = guids_.begin(); it != guids_.end(); ++it)
		if (it.value() == guid)
			return it.key();
	return as::guidToText(guid);
}

QStringList DepsProject::labels(const Orvanta::HashSet<Orvanta::OGUID> &set) const
{
	QStringList result;
	for (const Orvanta::OGUID &guid : set)
		result.append(label(guid));
	result.sort();
	return result;
}

QStringList DepsProject::labels(const Orvanta::Vector<Orvanta::OGUID> &list) const
{
	QStringList result;
	for (const Orvanta::OGUID &guid : list)
		result.append(label(guid));
	result.sort();
	return result;
}

Orvanta::Vector<Orvanta::OGUID> DepsProject::guids(const QStringList &labels) const
{
	Orvanta::Vector<Orvanta::OGUID> result;
	for (const QString &l : labels)
		result.append(guid(l));
	return result;
}

QString DepsProject::recordLabel(const deps::FileDependencies &record) const
{
	return label(record.guid);
}

RecordText RecordText::of(const DepsProject &project, const deps::FileDependencies &record)
{
	RecordText text;
	text.file = project.recordLabel(record);
	text.asset = project.label(record.asset_guid);
	text.guid = project.label(record.guid);
	text.fileGuid = project.label(record.file_guid);
	text.directUses = project.labels(record.direct_uses);
	text.references = project.labels(record.references);
	text.linked = project.label(record.linked_guid);
	text.related = project.labels(record.related);
	text.moreReferences = project.labels(record.more_references);
	text.skipScan = record.skip_scan;
	return text;
}

bool operator==(const RecordText &a, const RecordText &b)
{
	return a.file == b.file && a.asset == b.asset && a.guid == b.guid && a.fileGuid == b.fileGuid
		&& a.directUses == b.directUses && a.references == b.references && a.linked == b.linked
		&& a.related == b.related && a.moreReferences == b.moreReferences && a.skipScan == b.skipScan;
}

void PrintTo(const RecordText &r, std::ostream *out)
{
	*out << "{file " << r.file.toStdString() << ", asset " << r.asset.toStdString() << ", guid "
		 << r.guid.toStdString() << ", file_guid " << r.fileGuid.toStdString() << ", direct_uses ["
		 << r.directUses.join(',').toStdString() << "], references [" << r.references.join(',').toStdString()
		 << "], linked " << r.linked.toStdString() << ", related [" << r.related.join(',').toStdString()
		 << "], more_references [" << r.moreReferences.join(',').toStdString() << "], skip_scan " << r.skipScan << "}";
}
