#include "cleaner/ui/SimilarTab.h"

namespace cleaner
{

SimilarTab::SimilarTab(as::AssetManager *assets, Thumbnails *thumbnails)
{
	Q_UNUSED(assets);
	Q_UNUSED(thumbnails);
}

SimilarTab::~SimilarTab() = default;

QWidget *SimilarTab::widget()
{
	// No page until the similar-asset search is there: a tab without content would be a dead end.
	return widget_;
}

} // namespace cleaner
