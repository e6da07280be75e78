#include <zedaraveri/widgets/treemap/TreemapSelectionBase.h>

namespace widgets
{

TreemapSelectionBase::TreemapSelectionBase(QObject *parent) : QObject(parent) {}

TreemapSelectionBase::~TreemapSelectionBase() = default;

} // namespace widgets
