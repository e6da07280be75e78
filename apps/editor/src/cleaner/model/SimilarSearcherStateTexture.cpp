#include "SimilarSearcherStateTexture.h"

// TODO(searcher): stub.

namespace cleaner
{

SimilarSearcherStateTexture::SimilarSearcherStateTexture(tbb::Queue *queue) : SimilarSearcherState(queue) {}

void SimilarSearcherStateTexture::collect(const Orvanta::Vector<as::Asset> &assets)
{
	(void)assets;
	items_.clear();
	runtimes_.clear();
	prepare();
}

void SimilarSearcherStateTexture::start()
{
	phase_ = 1;
}

} // namespace cleaner
