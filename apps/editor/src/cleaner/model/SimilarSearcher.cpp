#include "SimilarSearcher.h"

#include "SimilarSearcherStateMaterial.h"
#include "SimilarSearcherStateTexture.h"

// TODO(searcher): stub.

namespace cleaner
{

SimilarSearcher::SimilarSearcher(as::AssetManager *assets, tbb::Queue *queue, QObject *parent)
	: QObject(parent), assets_(assets)
{
	states_.append(std::make_shared<SimilarSearcherStateMaterial>(queue));
	states_.append(std::make_shared<SimilarSearcherStateTexture>(queue));
}

SimilarSearcher::~SimilarSearcher() = default;

void SimilarSearcher::setDirectory(Orvanta::String directory)
{
	directory_ = std::move(directory);
}

void SimilarSearcher::setEnabled(Orvanta::Vector<bool> enabled)
{
	enabled_ = std::move(enabled);
}

void SimilarSearcher::start()
{
	current_ = 0;
}

void SimilarSearcher::next_state()
{
	if (current_ == states_.size())
		return;
	current_ = states_.size();
	emit finished();
}

double SimilarSearcher::progress() const
{
	return 0.0;
}

void SimilarSearcher::cancel()
{
	for (const auto &state : states_)
		state->cancel();
}

GuidGroups SimilarSearcher::results() const
{
	return {};
}

double SimilarSearcher::similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b) const
{
	(void)a;
	(void)b;
	return 0.0;
}

Orvanta::Vector<as::Asset> SimilarSearcher::collect_assets() const
{
	return {};
}

} // namespace cleaner
