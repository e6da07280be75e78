#include "cleaner/model/UnusedAssetOrder.h"

// STUB: replaced by the real order.
namespace cleaner
{

void sort_unused_assets(const as::AssetManager &, Orvanta::Vector<Orvanta::OGUID> &) {}

} // namespace cleaner
