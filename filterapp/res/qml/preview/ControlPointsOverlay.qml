import QtQuick 2.15
import ControlPointClicks 1.0

// The control points over the output image, in its coordinates: preview pixels from the top-left
// corner of the shown part of the image, which is where the controller places them for the
// current zoom and navigator position. A point whose centre is outside the shown part is hidden.
Item {
    ControlPointClicks {
        id: pointClicks
        controller: ControlPointsController
    }

    Repeater {
        model: ControlPointsModel

        ControlPointItem {
            objectName: "controlPoint_" + model.cp_id
            visible: model.cp_visible
            pointId: model.cp_id
            centre: model.cp_center_ui
            diameter: model.cp_diameter_ui
            name: model.cp_name
            type: model.cp_type
            active: model.cp_active
            selected: model.cp_selected
            selectedAsMain: model.cp_selected_as_main
            hovered: model.cp_hovered
            parentHovered: model.cp_parent_hovered
            pointColor: model.cp_color
            clicks: pointClicks
        }
    }
}
