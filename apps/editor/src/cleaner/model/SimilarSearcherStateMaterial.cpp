#include "SimilarSearcherStateMaterial.h"

// TODO(material state): stub.

namespace cleaner
{

SimilarSearcherStateMaterial::SimilarSearcherStateMaterial(tbb::Queue *queue) : SimilarSearcherState(queue) {}

SimilarSearcherStateMaterial::~SimilarSearcherStateMaterial() = default;

void SimilarSearcherStateMaterial::collect(const Orvanta::Vector<as::Asset> &assets)
{
	(void)assets;
	items_.clear();
	prepare();
}

void SimilarSearcherStateMaterial::update()
{
	SimilarSearcherState::update();
}

void SimilarSearcherStateMaterial::start()
{
	phase_ = 1;
}

} // namespace cleaner
