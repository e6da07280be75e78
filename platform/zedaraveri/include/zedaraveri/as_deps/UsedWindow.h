#pragma once

#include <zedaraveri/as_deps/DependencyWindow.h>
#include <zedaraveri/as_deps/UsedData.h>

#include <memory>

namespace as_deps
{

// What each asked asset refers to; references naming nothing are listed as missing.
class UsedWindow : public DependencyWindow
{
	Q_OBJECT

public:
	// Owns the data; null shows an empty window.
	UsedWindow(std::unique_ptr<UsedData> data, QWidget *parent);
	~UsedWindow() override;

	const UsedData &data() const { return *data_; }

private:
	std::unique_ptr<UsedData> data_;
};

} // namespace as_deps
