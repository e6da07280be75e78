#pragma once

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

namespace as
{
class AssetManager;
}

namespace pkg
{

class UserSelection;

// What an export takes along: the selected assets (the roots: chosen directly, or asset files found
// in chosen files and folders), every asset they reach through the dependency records (the
// dependencies), and the chosen plain files. Passes are incremental: a record is walked once until
// the selection is cleared or the records change. GUI thread.
class DepGraph : public QObject
{
	Q_OBJECT

public:
	// Follows the selection's signals. Neither is owned; both outlive the graph.
	DepGraph(UserSelection *selection, as::AssetManager *asset_manager, QObject *parent = nullptr);

	// The records of a new analysis (not owned; null for none): the roots are walked again over them.
	void set_source(const Orvanta::Vector<deps::FileDependencies> *source);

	// A root or a dependency.
	bool lookup_guid(const Orvanta::OGUID &guid) const;
	// A chosen plain file (UTF-8, absolute).
	bool lookup_path(const Orvanta::String &path) const;

	const Orvanta::HashSet<Orvanta::OGUID> &roots() const { return roots_; }
	const Orvanta::HashSet<Orvanta::OGUID> &dependencies() const { return dependencies_; }
	const Orvanta::HashSet<Orvanta::String> &files() const { return files_; }

Q_SIGNALS:
	// After every pass.
	void onChanged();
	// The selection was cleared: roots, dependencies and files are empty.
	void onReseted();

private:
	void assets_added(int count);
	void paths_added(int count);
	void added(int assets, int paths);
	void removed();
	void reset();

	void add_root(const Orvanta::OGUID &guid);
	// data_path: the project's data folder (UTF-8), looked up once per addition, not per file.
	void add_file(const Orvanta::String &path, const QByteArray &data_path);
	void add_directory(const Orvanta::String &path, const QByteArray &data_path);
	void add_path(const Orvanta::String &path, const QByteArray &data_path);
	void clear();
	void build();
	void rebuild();

	UserSelection *selection_;
	as::AssetManager *asset_manager_;
	const Orvanta::Vector<deps::FileDependencies> *source_ = nullptr;
	Orvanta::HashSet<Orvanta::OGUID> roots_;
	Orvanta::HashSet<Orvanta::OGUID> dependencies_;
	Orvanta::HashSet<Orvanta::String> files_;
	Orvanta::HashMap<Orvanta::OGUID, int> index_;
	Orvanta::Vector<Orvanta::OGUID> root_order_;
	Orvanta::Vector<Orvanta::Vector<int>> edges_;
	Orvanta::Vector<unsigned char> visited_;
};

} // namespace pkg
