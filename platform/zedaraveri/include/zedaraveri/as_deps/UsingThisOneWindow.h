#pragma once

#include <zedaraveri/as_deps/DependencyWindow.h>
#include <zedaraveri/as_deps/UsingThisOneData.h>

#include <memory>

namespace as_deps
{

// The assets (and text files) referring to each asked asset.
class UsingThisOneWindow : public DependencyWindow
{
	Q_OBJECT

public:
	// Owns the data; null shows an empty window.
	UsingThisOneWindow(std::unique_ptr<UsingThisOneData> data, QWidget *parent);
	~UsingThisOneWindow() override;

	const UsingThisOneData &data() const { return *data_; }

private:
	std::unique_ptr<UsingThisOneData> data_;
};

} // namespace as_deps
