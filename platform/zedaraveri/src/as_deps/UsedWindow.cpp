#include <zedaraveri/as_deps/UsedWindow.h>

#include <zedaraveri/as_deps/DependencyTreeModel.h>

namespace as_deps
{

UsedWindow::UsedWindow(std::unique_ptr<UsedData> data, QWidget *parent)
	: DependencyWindow(tr("Assets Used"), parent), data_(data ? std::move(data) : std::make_unique<UsedData>())
{
	model()->showUsed(*data_);
	showAnswer();
}

UsedWindow::~UsedWindow() = default;

} // namespace as_deps
