#include <zedaraveri/as/ImportSystemInterface.h>

namespace as
{

ImportSystemInterface::ImportSystemInterface(QObject *parent)
	: QObject(parent)
{
}

ImportSystemInterface::~ImportSystemInterface() = default;

void ImportSystemInterface::beginUpdate()
{
	++depth_;
	emit begin();
}

void ImportSystemInterface::endUpdate()
{
	if (depth_ == 0)
		return;
	--depth_;
	emit end();
}

} // namespace as
