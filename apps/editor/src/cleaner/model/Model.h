#pragma once

#include "cleaner/model/GuidTreeModel.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <Orvanta/Vector.h>

class Thumbnails;

namespace as
{
class AssetManager;
}

namespace cleaner
{

// The similar-assets tree: one row per asset, named by the tab, shown with the asset's thumbnail.
// Materials are pictured on the preview mesh, every other asset as the thumbnail service draws it.
class Model : public depr::TreeModel<Orvanta::OGUID>
{
public:
	// The mesh that material thumbnails are drawn on.
	static const char *const MATERIAL_PREVIEW_MESH;

	// thumbnails may be null (type icons only, or none without an asset manager).
	Model(as::AssetManager *assets, Thumbnails *thumbnails, QObject *parent = nullptr);
	~Model() override;

	// One top-level row per group of two or more, for its first asset, the others as its children;
	// each named by its file. A group of one has no look-alike and shows nothing.
	void set_groups(const Orvanta::Vector<Orvanta::Vector<Orvanta::OGUID>> &groups);
	// The row of guid; invalid when it has none.
	QModelIndex index_of(const Orvanta::OGUID &guid) const;

	ThumbnailProvider *thumbnail_provider() { return &thumbnails_; }

protected:
	QIcon decoration(const Orvanta::OGUID &guid) const override;

private:
	void thumbnail_updated(const Orvanta::OGUID &guid);

	as::AssetManager *assets_;
	// Answering a request may start a picture (and remember it as pending): not const by nature.
	mutable ThumbnailProvider thumbnails_;
};

} // namespace cleaner
