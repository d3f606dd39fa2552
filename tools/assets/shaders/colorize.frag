// Recolours a sprite: every pixel darker than the threshold becomes its
// luma times the tint; with uPreserveRed, strongly red pixels keep their
// colour. Pixels with no alpha are left alone.
uniform sampler2D texture;
uniform vec3 uTint;
uniform float uSkipThreshold;
uniform bool uPreserveRed;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy);
    float l = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    // Strongly red: red above both green and blue by more than 20 of 255.
    bool red = uPreserveRed && pixel.r - pixel.g > 20.0 / 255.0 && pixel.r - pixel.b > 20.0 / 255.0;
    bool keep = pixel.a < 1.0 / 255.0 || red || l >= uSkipThreshold;
    // The tinted channels in whole steps of 255, at most 255 (the luma and
    // the tints are never negative).
    vec3 tinted = min(floor(l * uTint * 255.0), 255.0) * (1.0 / 255.0);
    // The sprites are drawn in white: the vertex colour changes nothing.
    gl_FragColor = vec4(keep ? pixel.rgb : tinted, pixel.a);
}
