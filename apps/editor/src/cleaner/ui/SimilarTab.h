#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>

class QWidget;
class Thumbnails;

namespace as
{
class AssetManager;
}

namespace cleaner
{

// The "Similar Assets" page of the cleaner window: groups of look-alike materials and textures.
class SimilarTab : public QObject
{
	Q_OBJECT

public:
	SimilarTab(as::AssetManager *assets, Thumbnails *thumbnails);
	~SimilarTab() override;

	// The page; the tab widget that shows it takes ownership.
	QWidget *widget();

Q_SIGNALS:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);

private:
	QWidget *widget_ = nullptr;
};

} // namespace cleaner
