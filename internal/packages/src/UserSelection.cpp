#include <packages/UserSelection.h>

#include <utility>

namespace pkg
{

UserSelection::UserSelection(QObject *parent)
	: QObject(parent)
{
}

void UserSelection::add_assets(Orvanta::Vector<Orvanta::OGUID> &&ids, Orvanta::Vector<Orvanta::String> &&paths)
{
	const int asset_count = ids.size();
	const int path_count = paths.size();
	assets_.append(ids);
	for (Orvanta::String &path : paths)
		paths_.append(std::move(path));
	ids.clear();
	paths.clear();
	emit onAdded(asset_count, path_count);
}

void UserSelection::add_paths(Orvanta::Vector<Orvanta::String> &&paths)
{
	const int count = paths.size();
	for (Orvanta::String &path : paths)
		paths_.append(std::move(path));
	paths.clear();
	emit onPathsAdded(count);
}

void UserSelection::clear()
{
	assets_.clear();
	paths_.clear();
	emit cleared();
}

} // namespace pkg
