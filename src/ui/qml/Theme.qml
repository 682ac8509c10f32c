pragma Singleton
import QtQuick

// Every colour, size and duration that screens share.
QtObject {
    readonly property int designWidth: 540
    readonly property int designHeight: 960

    // Surfaces
    readonly property color night: "#120d33"
    readonly property color backdrop: "#231a66"
    readonly property color panel: "#3a2f9b"
    readonly property color panelLight: "#4c40ba"
    readonly property color panelEdge: "#7569e6"
    readonly property color well: "#1d1657"
    readonly property color ivory: "#fff6e3"
    readonly property color scrim: "#c00b0822"
    readonly property color shadow: "#55060318"
    readonly property color gloss: "#30ffffff"

    // Text
    readonly property color text: "#ffffff"
    readonly property color textSoft: "#cbc5ff"
    readonly property color textDark: "#2a2160"
    readonly property color textHint: "#857fa8"

    // The seats, in turn order
    readonly property color red: "#f03e4d"
    readonly property color blue: "#2589f5"
    readonly property color yellow: "#ffcb1f"
    readonly property color green: "#1fb45b"
    readonly property var seatNames: ["red", "blue", "yellow", "green"]

    // What a control means. Gold is for coins alone.
    readonly property color primary: green
    readonly property color secondary: "#7263f2"
    readonly property color accent: "#ff7a33"
    readonly property color danger: red
    readonly property color disabled: "#6b679a"
    readonly property color focus: "#9ff0ff"
    readonly property color gold: "#ffd75e"

    readonly property string fontFamily: "Quicksand"
    readonly property int fontSmall: 16
    readonly property int fontBody: 20
    readonly property int fontButton: 24
    readonly property int fontTitle: 30
    readonly property int fontHuge: 44

    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int radius: 18
    readonly property int radiusLarge: 28
    readonly property int touchSize: 48
    readonly property int buttonHeight: 64
    readonly property int buttonDepth: 6
    // A screen that may carry a banner keeps this much clear at that edge.
    readonly property int bannerHeight: 56

    readonly property int quick: 80
    readonly property int normal: 220
    readonly property int slow: 450

    // The colour of the seat "red", "blue", "yellow" or "green".
    function seat(name) {
        return [red, blue, yellow, green][seatNames.indexOf(name)] ?? disabled;
    }

    // A text colour that reads well on `surface`.
    function ink(surface) {
        return 0.3 * surface.r + 0.59 * surface.g + 0.11 * surface.b > 0.72 ? textDark : text;
    }
}
