#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

namespace deps
{

const NodeDependencies *NodeDependenciesHierarchy::find(int32_t number) const
{
	for (const NodeDependencies &node : nodes)
		if (node.number == number)
			return &node;
	return nullptr;
}

QVariant NodeDependenciesHierarchy::toVariant() const
{
	registerMetaTypes();
	return QVariant::fromValue(*this);
}

bool NodeDependenciesHierarchy::fromVariant(const QVariant &value, NodeDependenciesHierarchy *hierarchy)
{
	if (!value.isValid() || value.userType() != qMetaTypeId<NodeDependenciesHierarchy>())
		return false;
	*hierarchy = value.value<NodeDependenciesHierarchy>();
	return true;
}

void registerMetaTypes()
{
	qRegisterMetaType<NodeDependenciesHierarchy>("deps::NodeDependenciesHierarchy");
}

} // namespace deps
