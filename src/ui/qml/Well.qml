import QtQuick
import Ludo.Engine

// A sunken area that sets a value or a row apart.
Plate {
    radius: Theme.radius
    color: Theme.well
}
