#pragma once

namespace ui::image {

// Keeps the filter settings shown as the last edit, which the user can later apply to another
// image. The last-edit controller of the filter implements it; GUI thread only.
class ILastEditKeeper {
public:
    virtual ~ILastEditKeeper() = default;
    // False when the settings could not be kept.
    virtual bool saveLastEdit() = 0;
};

}  // namespace ui::image
