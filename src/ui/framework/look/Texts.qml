pragma Singleton
import QtQuick
import Chess.Ui.Framework

QtObject {
    // The text of a key, with further arguments in its placeholders: Texts.get("level_number", 3).
    // A binding that calls this follows the language.
    function get(key) {
        return Stage.localize(Stage.languageRevision, key, Array.from(arguments).slice(1).map(String));
    }
}
