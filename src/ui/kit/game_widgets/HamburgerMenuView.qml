import QtQuick
import Chess.Ui.Framework

// The menu of a game: its buttons fan out downwards, and their labels slide out to the side.
// Give it a high `z`: while open it catches taps anywhere on the screen.
Item {
    id: root

    // Each action is { name, icon, text, enabled, color }; `name` becomes its objectName.
    // "surrender", "settings", "replay", "quit" and "draw" have their own icon and text.
    property var actions: []
    property bool labelsOnLeft: false
    property bool isMenuOpen: false
    readonly property real buttonTravel: 139
    readonly property int buttonTravelTime: 150
    readonly property var _known: ({
            "surrender": ["resign", "quick_match_surrender_button"],
            "settings": ["settings", "menu_settings"],
            "replay": ["restart", "action_replay"],
            "quit": ["quit", "quit"],
            "draw": ["draw", "propose_draw"]
        })

    signal triggered(string name)
    // The player opened or closed the menu; the banner ad makes way for it.
    signal toggled(bool isOpen)

    function hideHamburgerMenu() {
        isMenuOpen = false;
    }

    function _toggle() {
        isMenuOpen = !isMenuOpen;
        toggled(isMenuOpen);
    }

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    TapArea {
        objectName: "menuOverlay"
        anchors.centerIn: parent
        width: 10000
        height: width
        enabled: root.isMenuOpen
        opacity: root.isMenuOpen ? 0.7 : 0
        visible: opacity > 0
        onTapped: root._toggle()

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }
    Repeater {
        model: root.actions.length

        AnimatedButtonWithTextView {
            id: entry

            required property int index
            readonly property var action: root.actions[index] ?? {
                "name": ""
            }
            readonly property var known: root._known[action.name]

            objectName: action.name + "Button"
            color: action.color ?? Theme.teal
            enabled: action.enabled ?? true
            icon: action.icon ?? known[0] ?? ""
            labelOnLeft: root.labelsOnLeft
            text: action.text ?? (known ? Texts.get(known[1]) : "")
            visible: y !== 0
            onClicked: {
                if (root.isMenuOpen)
                    root.triggered(action.name);
            }

            states: State {
                name: "open"
                when: root.isMenuOpen

                PropertyChanges {
                    target: entry
                    y: (entry.index + 1) * root.buttonTravel
                    isLabelOut: true
                }
            }
            transitions: [
                Transition {
                    to: "open"

                    SequentialAnimation {
                        NumberAnimation {
                            property: "y"
                            duration: (entry.index + 1) * root.buttonTravelTime
                            easing.type: Easing.OutBack
                        }
                        PropertyAction {
                            property: "isLabelOut"
                        }
                    }
                },
                Transition {
                    NumberAnimation {
                        property: "y"
                        duration: root.buttonTravelTime
                    }
                }
            ]
        }
    }
    IconButton {
        objectName: "hamburgerButton"
        icon: root.isMenuOpen ? "close" : "menu"
        onClicked: root._toggle()
    }
}
