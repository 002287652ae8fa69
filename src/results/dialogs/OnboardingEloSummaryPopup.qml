import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

EloSummaryPopup {
    id: root

    function handleShakeCrown(effect) {
        turn.strength = 20 * effect.Strength;
        turn.restart();
    }

    function handleCelebrateCrown() {
        handleShakeCrown({
                "Strength": 1
            });
        swell.restart();
        shine.shown = true;
    }

    Punch {
        id: turn

        duration: 1000
    }
    Punch {
        id: swell

        duration: 1000
        elasticity: 0
        strength: 0.6
        vibrato: 0
    }
    Reveal {
        id: shine

        duration: 700
    }
    CaptionText {
        objectName: "onboardingInfo"
        Layout.fillWidth: true
        centered: true
        text: root.viewState.OnboardingInfo
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: root.viewState.IsOnboardingProgressShown

        OnboardingProgressBarView {
            id: bar

            objectName: "onboardingBar"
            Layout.fillWidth: true
            viewState: root.viewState.OnboardingProgress
        }
        Icon {
            name: "crown"
            opacity: bar.value
            rotation: turn.offset
            scale: 1 + swell.offset
            size: Theme.touchSize

            Rays {
                anchors.centerIn: parent
                z: -1
                opacity: shine.value
                size: 300
                turnTime: 4000
                visible: shine.shown
            }
            AnimateGoldParticles {
                visible: shine.shown
            }
        }
    }
}
