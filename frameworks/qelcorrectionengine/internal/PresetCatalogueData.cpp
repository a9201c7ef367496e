#include "qelcorrectionengine/internal/PresetCatalogueData.h"

namespace Qel::Engine::Internal {

// The built-in presets: per list, the correction and group it belongs to and its entries in
// display order, each with the values it sets (keys of the group's parameters).
const char* const kPresetCatalogueJson = R"JSON({
 "colorFilterPresets": {
  "correction": "QuillonParams",
  "group": "ColorFilter",
  "entries": [
   {
    "key": "Neutral",
    "iconName": "",
    "header": "Neutral",
    "values": {
     "colorFilterHue": 0,
     "colorFilterStrength": 0
    }
   },
   {
    "key": "Red",
    "iconName": "",
    "header": "Red",
    "values": {
     "colorFilterHue": 0,
     "colorFilterStrength": 80
    }
   },
   {
    "key": "Orange",
    "iconName": "",
    "header": "Orange",
    "values": {
     "colorFilterHue": 30,
     "colorFilterStrength": 80
    }
   },
   {
    "key": "Yellow",
    "iconName": "",
    "header": "Yellow",
    "values": {
     "colorFilterHue": 55,
     "colorFilterStrength": 80
    }
   },
   {
    "key": "Green",
    "iconName": "",
    "header": "Green",
    "values": {
     "colorFilterHue": 120,
     "colorFilterStrength": 80
    }
   },
   {
    "key": "Blue",
    "iconName": "",
    "header": "Blue",
    "values": {
     "colorFilterHue": 220,
     "colorFilterStrength": 80
    }
   }
  ]
 },
 "filmTypesPresets": {
  "correction": "QuillonParams",
  "group": "FilmTypes",
  "entries": [
   {
    "key": "Neutral",
    "iconName": "",
    "header": "Neutral",
    "values": {
     "sensitivityRed": 0,
     "sensitivityYellow": 0,
     "sensitivityGreen": 0,
     "sensitivityCyan": 0,
     "sensitivityBlue": 0,
     "sensitivityViolet": 0,
     "filmGrain": 0,
     "filmGrainSoftness": 50,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "SoftPortrait",
    "iconName": "",
    "header": "Soft Portrait",
    "values": {
     "sensitivityRed": 20,
     "sensitivityYellow": 15,
     "sensitivityGreen": 0,
     "sensitivityCyan": -5,
     "sensitivityBlue": -10,
     "sensitivityViolet": 0,
     "filmGrain": 10,
     "filmGrainSoftness": 80,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0.04,
      "highNodeX": 1,
      "highNodeY": 0.97,
      "points": [
       {
        "X": 0.5,
        "Y": 0.53
       }
      ],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "HighContrast",
    "iconName": "",
    "header": "High Contrast",
    "values": {
     "sensitivityRed": 10,
     "sensitivityYellow": 10,
     "sensitivityGreen": 0,
     "sensitivityCyan": 0,
     "sensitivityBlue": -20,
     "sensitivityViolet": 0,
     "filmGrain": 20,
     "filmGrainSoftness": 40,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.25,
        "Y": 0.15
       },
       {
        "X": 0.75,
        "Y": 0.86
       }
      ],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "ClassicPress",
    "iconName": "",
    "header": "Classic Press",
    "values": {
     "sensitivityRed": 0,
     "sensitivityYellow": 5,
     "sensitivityGreen": 5,
     "sensitivityCyan": 0,
     "sensitivityBlue": 0,
     "sensitivityViolet": 0,
     "filmGrain": 45,
     "filmGrainSoftness": 30,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.3,
        "Y": 0.24
       },
       {
        "X": 0.7,
        "Y": 0.77
       }
      ],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "Infrared",
    "iconName": "",
    "header": "Infrared",
    "values": {
     "sensitivityRed": 40,
     "sensitivityYellow": 30,
     "sensitivityGreen": 60,
     "sensitivityCyan": -30,
     "sensitivityBlue": -60,
     "sensitivityViolet": -20,
     "filmGrain": 25,
     "filmGrainSoftness": 60,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.5,
        "Y": 0.58
       }
      ],
      "gamma": 0.2
     }
    }
   },
   {
    "key": "Orthochromatic",
    "iconName": "",
    "header": "Orthochromatic",
    "values": {
     "sensitivityRed": -50,
     "sensitivityYellow": -20,
     "sensitivityGreen": 20,
     "sensitivityCyan": 30,
     "sensitivityBlue": 40,
     "sensitivityViolet": 20,
     "filmGrain": 15,
     "filmGrainSoftness": 50,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.4,
        "Y": 0.35
       }
      ],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "Panchromatic",
    "iconName": "",
    "header": "Panchromatic",
    "values": {
     "sensitivityRed": 10,
     "sensitivityYellow": 10,
     "sensitivityGreen": 10,
     "sensitivityCyan": 10,
     "sensitivityBlue": 10,
     "sensitivityViolet": 10,
     "filmGrain": 15,
     "filmGrainSoftness": 50,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "FineArt",
    "iconName": "",
    "header": "Fine Art",
    "values": {
     "sensitivityRed": 5,
     "sensitivityYellow": 10,
     "sensitivityGreen": 0,
     "sensitivityCyan": 0,
     "sensitivityBlue": -5,
     "sensitivityViolet": 0,
     "filmGrain": 5,
     "filmGrainSoftness": 70,
     "lacdata": {
      "lowNodeX": 0.02,
      "lowNodeY": 0,
      "highNodeX": 0.98,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.2,
        "Y": 0.17
       },
       {
        "X": 0.8,
        "Y": 0.84
       }
      ],
      "gamma": 0.0
     }
    }
   },
   {
    "key": "GrainyStreet",
    "iconName": "",
    "header": "Grainy Street",
    "values": {
     "sensitivityRed": 0,
     "sensitivityYellow": 0,
     "sensitivityGreen": 0,
     "sensitivityCyan": 0,
     "sensitivityBlue": 0,
     "sensitivityViolet": 0,
     "filmGrain": 70,
     "filmGrainSoftness": 20,
     "lacdata": {
      "lowNodeX": 0,
      "lowNodeY": 0,
      "highNodeX": 1,
      "highNodeY": 1,
      "points": [
       {
        "X": 0.25,
        "Y": 0.18
       },
       {
        "X": 0.75,
        "Y": 0.82
       }
      ],
      "gamma": 0.0
     }
    }
   }
  ]
 },
 "toningPresets": {
  "correction": "QuillonParams",
  "group": "FinishingAdjustments",
  "entries": [
   {
    "key": "None",
    "iconName": "",
    "header": "None",
    "values": {
     "toningStrength": 0,
     "toneStrengthLow": 0,
     "toneStrengthHigh": 0,
     "toneHueLow": 30,
     "toneHueHigh": 200,
     "toneBalance": 0
    }
   },
   {
    "key": "Sepia",
    "iconName": "",
    "header": "Sepia",
    "values": {
     "toningStrength": 60,
     "toneStrengthLow": 80,
     "toneStrengthHigh": 60,
     "toneHueLow": 30,
     "toneHueHigh": 40,
     "toneBalance": 0
    }
   },
   {
    "key": "Selenium",
    "iconName": "",
    "header": "Selenium",
    "values": {
     "toningStrength": 50,
     "toneStrengthLow": 70,
     "toneStrengthHigh": 30,
     "toneHueLow": 280,
     "toneHueHigh": 300,
     "toneBalance": -10
    }
   },
   {
    "key": "Cyanotype",
    "iconName": "",
    "header": "Cyanotype",
    "values": {
     "toningStrength": 70,
     "toneStrengthLow": 80,
     "toneStrengthHigh": 80,
     "toneHueLow": 210,
     "toneHueHigh": 200,
     "toneBalance": 0
    }
   },
   {
    "key": "SplitWarmCool",
    "iconName": "",
    "header": "Split warm/cool",
    "values": {
     "toningStrength": 60,
     "toneStrengthLow": 70,
     "toneStrengthHigh": 70,
     "toneHueLow": 30,
     "toneHueHigh": 210,
     "toneBalance": 0
    }
   },
   {
    "key": "Gold",
    "iconName": "",
    "header": "Gold",
    "values": {
     "toningStrength": 50,
     "toneStrengthLow": 40,
     "toneStrengthHigh": 70,
     "toneHueLow": 45,
     "toneHueHigh": 50,
     "toneBalance": 20
    }
   }
  ]
 },
 "vignettePresets": {
  "correction": "QuillonParams",
  "group": "FinishingAdjustments",
  "entries": [
   {
    "key": "None",
    "iconName": "",
    "header": "None",
    "values": {
     "vigAmount": 0,
     "vigSize": 50,
     "vigShape": 3.0
    }
   },
   {
    "key": "Subtle",
    "iconName": "",
    "header": "Subtle",
    "values": {
     "vigAmount": -25,
     "vigSize": 50,
     "vigShape": 3.0
    }
   },
   {
    "key": "Strong",
    "iconName": "",
    "header": "Strong",
    "values": {
     "vigAmount": -70,
     "vigSize": 35,
     "vigShape": 2.5
    }
   },
   {
    "key": "Lens",
    "iconName": "",
    "header": "Lens",
    "values": {
     "vigAmount": -45,
     "vigSize": 60,
     "vigShape": 2.0
    }
   },
   {
    "key": "Light",
    "iconName": "",
    "header": "Light",
    "values": {
     "vigAmount": 40,
     "vigSize": 45,
     "vigShape": 3.0
    }
   }
  ]
 },
 "burnEdgesPresets": {
  "correction": "QuillonParams",
  "group": "FinishingAdjustments",
  "entries": [
   {
    "key": "None",
    "iconName": "",
    "header": "None",
    "values": {
     "beStrengthLeft": 0,
     "beSizeLeft": 0,
     "beTransitionLeft": 0,
     "beStrengthTop": 0,
     "beSizeTop": 0,
     "beTransitionTop": 0,
     "beStrengthRight": 0,
     "beSizeRight": 0,
     "beTransitionRight": 0,
     "beStrengthBottom": 0,
     "beSizeBottom": 0,
     "beTransitionBottom": 0
    }
   },
   {
    "key": "Top",
    "iconName": "",
    "header": "Top",
    "values": {
     "beStrengthLeft": 0,
     "beSizeLeft": 0,
     "beTransitionLeft": 0,
     "beStrengthTop": 60,
     "beSizeTop": 30,
     "beTransitionTop": 60,
     "beStrengthRight": 0,
     "beSizeRight": 0,
     "beTransitionRight": 0,
     "beStrengthBottom": 0,
     "beSizeBottom": 0,
     "beTransitionBottom": 0
    }
   },
   {
    "key": "Bottom",
    "iconName": "",
    "header": "Bottom",
    "values": {
     "beStrengthLeft": 0,
     "beSizeLeft": 0,
     "beTransitionLeft": 0,
     "beStrengthTop": 0,
     "beSizeTop": 0,
     "beTransitionTop": 0,
     "beStrengthRight": 0,
     "beSizeRight": 0,
     "beTransitionRight": 0,
     "beStrengthBottom": 60,
     "beSizeBottom": 30,
     "beTransitionBottom": 60
    }
   },
   {
    "key": "AllSoft",
    "iconName": "",
    "header": "All soft",
    "values": {
     "beStrengthLeft": 35,
     "beSizeLeft": 25,
     "beTransitionLeft": 80,
     "beStrengthTop": 35,
     "beSizeTop": 25,
     "beTransitionTop": 80,
     "beStrengthRight": 35,
     "beSizeRight": 25,
     "beTransitionRight": 80,
     "beStrengthBottom": 35,
     "beSizeBottom": 25,
     "beTransitionBottom": 80
    }
   },
   {
    "key": "AllStrong",
    "iconName": "",
    "header": "All strong",
    "values": {
     "beStrengthLeft": 75,
     "beSizeLeft": 30,
     "beTransitionLeft": 50,
     "beStrengthTop": 75,
     "beSizeTop": 30,
     "beTransitionTop": 50,
     "beStrengthRight": 75,
     "beSizeRight": 30,
     "beTransitionRight": 50,
     "beStrengthBottom": 75,
     "beSizeBottom": 30,
     "beTransitionBottom": 50
    }
   }
  ]
 }
})JSON";

}  // namespace Qel::Engine::Internal
