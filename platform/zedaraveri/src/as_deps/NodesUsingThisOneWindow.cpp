#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>

#include <zedaraveri/as_deps/DependencyTreeModel.h>

namespace as_deps
{

NodesUsingThisOneWindow::NodesUsingThisOneWindow(std::unique_ptr<NodesUsingThisOneData> data, QWidget *parent)
	: DependencyWindow(tr("World Nodes Using This One"), parent), data_(data ? std::move(data) : std::make_unique<NodesUsingThisOneData>())
{
	model()->showNodes(*data_);
	showAnswer();
}

NodesUsingThisOneWindow::~NodesUsingThisOneWindow() = default;

} // namespace as_deps
