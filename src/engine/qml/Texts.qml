pragma Singleton
import QtQml
import Ludo.Engine

// The language table for bindings: `text: Texts.get("play")` follows the language.
QtObject {
    readonly property bool isHindi: Localisation.language === "Hindi"

    function get(key: string): string {
        return display(Localisation.lookUp(key));
    }

    function display(text: string): string {
        // Reading the language here is what makes the caller's binding depend on it.
        return isHindi ? Localisation.forDisplay(text) : text;
    }
}
