#pragma once

#include "TempFolder.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// The settings the presenter reads, held in memory.
class TextExtensions : public as_deps::IDependenciesPresenterSettings
{
public:
	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &extensions) override { extensions_ = extensions; }
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override { return extensions_; }

private:
	Orvanta::Vector<Orvanta::String> extensions_;
};

// A small project that refers to itself, opened by an asset manager:
//   textures/grass.png     used by stone.mat (through its ".texture" runtime)
//   textures/unused.png    used by nothing
//   meshes/rock.mesh       used by the world's node "rock" and by notes.cfgx
//   materials/stone.mat    used by the node "rock" and inherited by stone_child.mat ("parent")
//   materials/water.mgraph a material graph; its generated ".mat" names the graph; the world's
//                          "environment" (outside every node) uses it
//   worlds/meadow.world    nodes "rock" (1), "ghost" (7, a mesh that does not exist), "empty" (3)
//   notes.cfgx             a plain file naming the mesh; text when "cfgx" is declared
//   readme.zzz             a plain file naming the mesh; never declared
// GUIDs are known by label: the asset's file name ("stone.mat"), its runtime ("grass.png:rt"),
// and "missing", a GUID nothing has.
class DepsProject
{
public:
	DepsProject();

	// False when the manager did not come up or a file was not imported.
	bool open();

	QString root() const { return root_; }
	QString write(const QString &relative, const QByteArray &content) const;
	as::AssetManager &manager() { return *manager_; }

	Orvanta::OGUID guid(const QString &label) const { return guids_.value(label); }
	QString label(const Orvanta::OGUID &guid) const;
	// Sorted labels of a set, or of one GUID ("" for the empty GUID).
	QStringList labels(const Orvanta::HashSet<Orvanta::OGUID> &set) const;
	QStringList labels(const Orvanta::Vector<Orvanta::OGUID> &list) const;
	Orvanta::Vector<Orvanta::OGUID> guids(const QStringList &labels) const;

	// "<label of the record's file>" for asset and runtime records, the path for text files.
	QString recordLabel(const deps::FileDependencies &record) const;

	// Writes a file again and waits until the manager has taken the change in.
	bool rewrite(const QString &relative, const QByteArray &content);

	static QByteArray reference(const Orvanta::OGUID &guid);

private:
	QByteArray worldText() const;

	TempFolder folder_;
	QString root_;
	std::unique_ptr<as::AssetManager> manager_;
	QMap<QString, Orvanta::OGUID> guids_;
};

// A record in words, for tables: each field as labels.
struct RecordText
{
	QString file;
	QString asset;
	QString guid;
	QString fileGuid;
	QStringList directUses;
	QStringList references;
	QString linked;
	QStringList related;
	QStringList moreReferences;
	bool skipScan = false;

	static RecordText of(const DepsProject &project, const deps::FileDependencies &record);
	friend bool operator==(const RecordText &a, const RecordText &b);
};

void PrintTo(const RecordText &record, std::ostream *out);
