#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QObject>

namespace pkg
{

// What the user chose to put into a package: asset GUIDs and paths of files or folders (UTF-8,
// absolute), in the order they were added. It only accumulates (no sorting, no duplicate or path
// checks: the presenter filters before adding); each addition is announced with the number of
// entries appended, so a listener reads the last n of each list.
class UserSelection : public QObject
{
	Q_OBJECT

public:
	explicit UserSelection(QObject *parent = nullptr);

	// Appends both lists (left empty) and emits onAdded with their counts, also when both are 0.
	void add_assets(Orvanta::Vector<Orvanta::OGUID> &&ids, Orvanta::Vector<Orvanta::String> &&paths);
	// Appends the paths (left empty) and emits onPathsAdded.
	void add_paths(Orvanta::Vector<Orvanta::String> &&paths);
	// Empties both lists and emits cleared, also when they were empty.
	void clear();

	const Orvanta::Vector<Orvanta::OGUID> &assets() const { return assets_; }
	const Orvanta::Vector<Orvanta::String> &paths() const { return paths_; }

Q_SIGNALS:
	// Listened to by the graph; nothing raises onAssetsAdded, assetsRemoved or pathsRemoved yet.
	void onAssetsAdded(int count);
	void onPathsAdded(int count);
	void onAdded(int assets, int paths);
	void assetsRemoved(int count);
	void pathsRemoved(int count);
	void cleared();

private:
	Orvanta::Vector<Orvanta::OGUID> assets_;
	Orvanta::Vector<Orvanta::String> paths_;
};

} // namespace pkg
