#pragma once

#include <zedaraveri/as_deps/DependencyWindow.h>
#include <zedaraveri/as_deps/NodesUsingThisOneData.h>

#include <memory>

namespace as_deps
{

// The nodes of the open world referring to each asked asset, by name and number.
class NodesUsingThisOneWindow : public DependencyWindow
{
	Q_OBJECT

public:
	// Owns the data; null shows an empty window.
	NodesUsingThisOneWindow(std::unique_ptr<NodesUsingThisOneData> data, QWidget *parent);
	~NodesUsingThisOneWindow() override;

	const NodesUsingThisOneData &data() const { return *data_; }

private:
	std::unique_ptr<NodesUsingThisOneData> data_;
};

} // namespace as_deps
